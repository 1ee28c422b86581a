/*
 * Adds the checker column to the shared slip columns, a list built once on first use, and lays out
 * slip grids by it.
 */
#include "CashGrids.h"

namespace payment::cash {

const std::vector<GridColumn>& SlipColumns()
{
    static const std::vector<GridColumn> columns = [] {
        std::vector<GridColumn> c = SharedSlipColumns(SlipCol::Count);
        c[SlipCol::Checker] = {"*Checker", 1000, 1000};
        return c;
    }();
    return columns;
}

void InitSlipGrid(TextGrid& slips)
{
    payment::InitSlipGrid(slips, SlipColumns());
}

} // namespace payment::cash
