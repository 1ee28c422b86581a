#pragma once
// The printing of the receipts a save stored: each receipt's lines, the
// payment-mode marks and its row in the print buffer, then the receipt
// itself, straight to the printer or in the receipt viewer, with what the
// screen's save adds to the printout.

#include "payment/save/ReceiptPrintout.h"
#include "payment/save/ReceiptSave.h"

#include "printing/clsReceiptPrinting.h"

namespace payment {

// Prints the receipts that `save` stored (a result of Saved only); one that
// fails to print is kept in `unprinted` (SavedNotPrinted).
void PrintReceipts(ReceiptSave& save, SaveResult& result);

// StoreReceipt, then PrintReceipts, for a caller with nothing to show
// between them.
SaveResult SaveReceipt(ReceiptSave& save);

// The printout's values on the print object, with the printer the working
// values name.
void FillReceiptPrintout(printing::clsReceiptPrinting& printer, const ReceiptPrintout& p);

} // namespace payment
