/*
 * Sets up the pick-list window for receipt lines; counting from 0, the zero width hides column 1,
 * which still supplies the result, and column 3 feeds the box.
 */
#include "lookups/frmReceiptDetails.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmReceiptDetails");
    v.widthTwips = 11025;
    v.widthsTwips = {200, 0, 1500, 4150, 1000, 1000, 1000};
    v.numberColumns = {4, 5, 6};
    v.searchBox = PickListVariant::SearchBox::ReadOnly;
    v.boxColumn = 3;
    v.resultColumn = 1;
    v.countRows = true;
    return v;
}

} // namespace

frmReceiptDetails::frmReceiptDetails(QWidget* parent)
    : PickListWindow(variant(), parent)
{
}

} // namespace lookups
