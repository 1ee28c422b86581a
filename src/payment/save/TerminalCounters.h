#pragma once
// The statement that stores the terminal's receipt counters with a save:
// every counter and suffix as the terminal holds them, but for the counters
// the save moves, which it passes pending (they reach the working values
// only once the receipt is committed).  The shift stays the one the cashier
// logged in for.

#include "services/PostingContext.h"

#include <QString>

namespace payment {

// The terminal's counters and suffixes as a save stores them.
struct TerminalCounters
{
    double orFrom = 0;
    double orTo = 0;
    double orNumber = 0;
    QString orSuffix;
    double prNumber = 0;
    double diagnosticNumber = 0;
    double manualORNumber = 0;
    QString manualSuffix;
    double orNumberV = 0;
    QString suffixV;
};

// billing..spCash_UpdateReceipt3 with these counters, under the context's
// user, principal OR, batch, cashier, receipt type and shift; the PR and
// diagnostic counters are written as plain numbers with a blank before one
// that is not negative.
QString TerminalCounterStatement(const TerminalCounters& counters, const services::PostingContext& context);

} // namespace payment
