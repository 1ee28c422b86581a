#pragma once
// Procedures of the cash save family that no screen calls at present: kept
// working for the day one does.
//   - SaveAssessmentDiscounts: an assessment line paid with its discount, as
//     payment lines on the account, with the assessment items marked paid;
//   - ChargeSlipExists: whether the server knows a charge slip;
//   - ReceiptPrintSQL: hands a receipt's lines to the server's receipt-print
//     procedure (spCash_ReceiptPrint on the program's connection).

#include "payment/save/ReceiptSave.h"

#include <QString>

namespace payment::cash {

// Posts the line like a line poster (inside the save's transaction, every
// statement checked, one print line).
void SaveAssessmentDiscounts(ReceiptSave& save, int row, const QString& receiptNumber);

// Asked on the program's connection; a failure reaches the caller.
bool ChargeSlipExists(const QString& slipNumber);

// The receipt-print call for the payment as `entry` holds it: up to ten item
// lines of a cash code, nine slip lines of any other.  `secondText` goes
// right after the total.  A payment with more lines than the call has room
// for is refused (std::length_error, nothing sent) rather than printed short.
QString BuildReceiptPrintSQL(const ReceiptEntry& entry, const QString& receiptNumber, const QString& secondText);
// Builds and executes it on the program's connection; a message left on the
// connection is raised.
void ReceiptPrintSQL(const ReceiptEntry& entry, const QString& receiptNumber, const QString& secondText);

} // namespace payment::cash
