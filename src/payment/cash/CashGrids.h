#pragma once
// The cash-transaction screen's slip grid: the columns every payment screen
// has and the cash screen's own behind them.

#include "payment/entry/PaymentGrids.h"

namespace payment::cash {

const std::vector<GridColumn>& SlipColumns();

// Cleared and laid out with the cash screen's columns.
void InitSlipGrid(TextGrid& slips);

} // namespace payment::cash
