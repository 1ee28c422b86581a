#pragma once
// Posting of a walk-in's (or a pharmacy) assessment line, and of the typed
// items of a cash payor with a hospital number ("cash-item mode"), which are
// assessed inside the save itself.
//
// For the line: its discount as a negative out-patient transaction.  For each
// of its items (item-grid rows whose slip column names the line): in
// cash-item mode a new assessment and its identifier read back on the same
// connection (so the new row is visible inside the open transaction); the
// request to the performing department; the cash-transaction line; for a
// stock item its stock card and, when sold with a discount card, the
// pharmacy card's stock-card line; the department's master entry; the mark
// that the assessment item is paid.  The print lines go to the save's printer:
// one per item on a short item grid, one per revenue code on a long one, and
// professional fees (group "F") under their own account.
//
// Rules without cash-item mode and sales have no pharmacy card line, an
// ordinary print line for the discount, and items printed without discount,
// department or card values (so a long grid prints one line for all items
// but fees).  The rules decide too how the discount record spells the payor
// and marks itself, whether the cash-transaction records carry the
// withholding value, and whether every item prints with quantity 1.
//
// Every statement is checked at once; the first failure throws and the save
// rolls the whole receipt back.

#include "ReceiptSave.h"

namespace payment {

// A typed line (column 0 not "*") is cash-item mode: the save sends only the
// first typed line of a cash-item payment here.  A loaded line is never
// assessed again.
void SaveCashAssessmentLine(ReceiptSave& save, int row, const QString& receiptNumber);

// The account code of a professional fee's print line.
inline const char* const ProfessionalFeeAccount = "8-84-900";

} // namespace payment
