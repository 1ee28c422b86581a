#pragma once
// Posting of a line that the cashier typed without a slip (an exam, a
// doctor's fee ...): the line as an out-patient transaction, and its discount
// as a further one, preceded by a "DI" transaction on a line of department
// "DI" (whose own transaction then carries the amount less the discount).
// Two print lines: the line at its full amount, and the discount.
//
// Every statement is checked at once; the first failure throws and the save
// rolls the whole receipt back.  A net amount that is not a number fails a
// cash receipt's save rather than be stored as some other amount.
//
// A manual receipt's line (the save's rules Manual) carries 0 for the net and
// its discount no item, whatever the discount code.

#include "ReceiptSave.h"

namespace payment {

void SaveManualLine(ReceiptSave& save, int row, const QString& receiptNumber);

} // namespace payment
