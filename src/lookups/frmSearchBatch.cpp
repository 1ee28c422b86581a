/*
 * Sets up the pick-list window as a two-column tool window. There is no narrow leading column, so
 * 4150 belongs to column 0, and the result comes from column 1, 1500 wide.
 */
#include "lookups/frmSearchBatch.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmSearchBatch");
    v.toolWindow = true;
    v.fixedCaption = QStringLiteral("Search Listing");
    v.titles = PickListVariant::Titles::BandOnly;
    v.showHospital = false;
    v.batchList = true;
    v.widthsTwips = {4150, 1500};
    v.searchBox = PickListVariant::SearchBox::Inert;
    v.resultColumn = 1;
    v.selectNeedsRow = true;
    v.countRows = true;
    return v;
}

} // namespace

frmSearchBatch::frmSearchBatch(QWidget* parent)
    : PickListWindow(variant(), parent)
{
}

} // namespace lookups
