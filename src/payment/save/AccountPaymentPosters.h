#pragma once
// Posting of the lines of a receipt that pays into an account rather than for
// slip items, each as calls of billing..spCash_SavePayment_Discount:
//   - SaveDepositLine: a deposit or partial payment (codes "OT", "P...",
//     "D...");
//   - SaveBillPaymentLine: a patient's bill or a lump sum ("I...", "O...",
//     "L..."); an out-patient bill with a discount is written as discount,
//     counter-discount, payment and receivable;
//   - SaveCompanyPaymentLine: a company's payment ("CO...") with its
//     discount, withholding tax and receivable.
// Each adds one print line, after its last statement, so a poster that fails
// adds none.  Every statement is checked at once; the first failure throws
// and the save rolls the whole receipt back.
//
// The rules decide how every record spells the payor, whether a deposit
// carries its deposit type and a partial payment prints as "DEPOSIT",
// whether a bill's discount is posted (and its record names the payor's
// room) or the bill is one record at its full amount, whether a bill's
// records carry the withholding value, and a company's withholding codes.

#include "ReceiptSave.h"

namespace payment {

void SaveDepositLine(ReceiptSave& save, int row, const QString& receiptNumber);
void SaveBillPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber);
void SaveCompanyPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber);

} // namespace payment
