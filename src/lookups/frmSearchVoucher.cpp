/*
 * Sets up the pick-list window for refund vouchers. Its eleven column widths add up to 18700
 * twips, well over the window's 10350, so they do not all fit side by side; the result comes from
 * column 1, next to the narrow first one.
 */
#include "lookups/frmSearchVoucher.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmSearchVoucher");
    v.widthTwips = 10350;
    v.toolWindow = true;
    v.titles = PickListVariant::Titles::ShadowOnly;
    v.shadowText = QStringLiteral("Refund Vouchers");
    v.widthsTwips = {200, 1500, 4000, 1000, 1500, 1500, 1500, 1500, 1500, 1500, 3000};
    v.boldHeadings = false;
    v.blankRowWhenEmpty = true;
    v.searchBox = PickListVariant::SearchBox::TypeAheadChars;
    v.topRowFromBox = false;
    v.resultColumn = 1;
    v.selectNeedsRow = true;
    v.totalCaption = QStringLiteral("Total Records:");
    v.countRows = true;
    v.autoSearchBox = false;
    return v;
}

} // namespace

frmSearchVoucher::frmSearchVoucher(QWidget* parent)
    : PickListWindow(variant(), parent)
{
}

} // namespace lookups
