/*
 * Describes the assessment list to the generic pick-list window; behaviour comes from the base
 * class, driven by these settings.
 */
#include "lookups/frmAssess.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmAssess");
    v.widthTwips = 11610;
    v.heightTwips = 7140;
    // Column indexes count from 0, the narrow first column, so revenueColumn 1 is the one with
    // width 0 and resultColumn 2 follows it.
    v.widthsTwips = {200, 0, -1, 3000, -1, 3000, 1500};
    v.boxColumn = 3;
    v.refreshToFirstRow = false;
    v.resultColumn = 2;
    v.revenueColumn = 1;
    v.requiredColumn = 4;
    v.requiredMessage = QStringLiteral("Can't process assessments with no revenue code.\r\nPlease consult EDP!");
    v.totalCaption = QStringLiteral("Total Records Listed:");
    v.countRows = true;
    v.erLegend = true;
    return v;
}

} // namespace

frmAssess::frmAssess(QWidget* parent)
    : PickListWindow(variant(), parent)
{
}

} // namespace lookups
