#pragma once
// Posting of a line that the cashier typed without a slip (an exam, a
// doctor's fee ...): the line as an out-patient transaction, and its discount
// as a further one, preceded by a "DI" transaction on a line of department
// "DI" (whose own transaction then carries the amount less the discount).
// Two print lines: the line at its full amount, and the discount.
//
// Every statement is checked at once; the first failure throws and the save
// rolls the whole receipt back.  A net amount that is not a number fails the
// save rather than be stored as some other amount, where the rules record the
// net; rules that do not carry 0 for it.  The "FD" discount names the item
// where the rules say so.

#include "ReceiptSave.h"

namespace payment {

void SaveManualLine(ReceiptSave& save, int row, const QString& receiptNumber);

} // namespace payment
