#pragma once
// The statement that stores the terminal's receipt counters with a save:
// every counter and suffix as the working values hold them, but for the
// counters the save moves, which it passes pending (they reach the working
// values only once the receipt is committed).  The shift stays the one the
// cashier logged in for.

#include <QString>

namespace payment {

// billing..spCash_UpdateReceipt3 with these OR, VAT OR, manual OR and PR
// counters; the PR and diagnostic counters are written as plain numbers
// with a blank before one that is not negative.
QString TerminalCounterStatement(double orNumber, double orNumberV, double manualORNumber, double prNumber);

} // namespace payment
