/*
 * Sets only a name, four column widths and row counting; the other settings keep the defaults of
 * PickListVariant.
 */
#include "lookups/frmSearch.h"

namespace lookups {

namespace {

PickListVariant variant()
{
    PickListVariant v;
    v.name = QStringLiteral("frmSearch");
    v.widthsTwips = {200, 4150, 1500, 1500};
    v.countRows = true;
    return v;
}

} // namespace

frmSearch::frmSearch(QWidget* parent)
    : PickListWindow(variant(), parent)
{
}

} // namespace lookups
