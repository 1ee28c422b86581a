#pragma once
// What the Save of a payment screen checks again just before the save, on the
// payment as the screen holds it: a keystroke after a box's own check (or a
// box never left) must not reach the receipt.  Every line's amount is money,
// above zero where its box requires it; the cash, check and card amounts are
// money; the lines, the totals shown and the modes of payment come to one
// amount.  The tender is checked with CheckCashTendered (PaymentModes.h),
// by the rules of the screen.  Plain functions, shared by the payment screens.

#include "payment/entry/LineAmounts.h"
#include "payment/entry/PaymentModes.h"
#include "ReceiptSave.h"

#include <optional>

namespace payment {

struct SaveRefusal
{
    EntryMessage message;
    PaymentBox box = PaymentBox::None;
};

// Every line the payment holds (IsPaymentLine: a slip row with a reference
// or a deposit's line, or in cash-item mode an item typed for the walk-in
// payor): its amount must be money; on a
// typed line it must pass the amount box's check (above zero; a credit line
// holds it negated, by the screen's `rules`).  The message names the line.
std::optional<SaveRefusal> CheckLinesToSave(const ReceiptEntry& entry, const PaymentCodeRules& rules = {});

// The cash, check and card amounts: blank or money, the check and card
// amounts above zero; the message is the box's own.
std::optional<SaveRefusal> CheckPaymentBoxes(const ReceiptEntry& entry);

// What the receipt pays against its slips, under the payment codes whose
// lines pay slips (any code but a deposit, partial payment, bill, lump sum or
// company payment): every loaded line ("*") holds the item rows of its own
// slip and no other line pays that slip again; their amounts come to the
// line's amount (a package's is its own); every item row belongs to a loaded
// line (in cash-item mode, to the purchase's line); no line has an amount
// without a slip.  The message names the line and says what to do.
// Only the lines of a code that pays slips are checked (PaysSlips under the
// posting rules of the screen's save).
std::optional<SaveRefusal> CheckSlipLines(const ReceiptEntry& entry, const PostingRules& rules = CashPostingRules());

// A temporary receipt applied to the payment is its own patient's
// (MayApplyReceiptOf): the first that is not, and the message that names it
// and its patient.
struct AppliedReceiptRefusal
{
    QString number;
    QString message;
};
std::optional<AppliedReceiptRefusal> CheckAppliedReceipts(const ReceiptEntry& entry);
// What the refusal adds: the receipt refused is taken off the list.
QString ReceiptTakenOff(const QString& number);

// The tender as the save stores it: whatever a screen takes when its box is
// left (a short tender shows a negative change there), the receipt says what
// was received, so the tender covers the cash amount on every screen; and it
// holds the temporary receipts applied, each of which is closed whole.  The
// rules are the screen's (CheckCashTendered).
Tender CheckTenderToSave(const ReceiptEntry& entry, TenderRules rules);

// What the receipt's header stores as its amount: the nets of the lines the
// save posts (those whose amount is not 0).
db::Currency StoredLinesTotal(const ReceiptEntry& entry);

// Whether the lines' total less any overall discount is the charges total
// shown (the save compares the total payment with it before), both as the
// totals count the lines and as the receipt's header will store them.
bool ChargesAgree(const ReceiptEntry& entry);

// Whether the cash, check and card amounts come to the total payment shown.
bool PaymentAgrees(const ReceiptEntry& entry);

} // namespace payment
