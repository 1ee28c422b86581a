#pragma once
// The modes of payment of a payment screen: the total of cash, card and check,
// the cash amount proposed from what the other modes leave of the charges,
// the checks of the cash, check and card amounts, and the cash tendered with
// its change.  Each amount is read as money to the centavo (ReadMoney), so
// the total, the proposal and the change are exact and what the screen shows
// is what the save stores; a sum beyond MoneyLimit shows empty.
//
// The payment screens share these checks, each with its own rules: the
// cash-transaction screen wants the tender to cover the cash amount, the
// manual and temporary receipt screens take a short tender when the box is
// left, and their save refuses it.

#include "LineAmounts.h"
#include "TypedAmount.h"

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace payment {

// Cash + card + check, in the number format ("1,500.00"); a box that holds
// no number counts 0.  Empty when the sum lies beyond MoneyLimit.
QString TotalPaymentText(const QString& cash, const QString& card, const QString& check);

// The charges total less the check and card amounts, "0.00" (negative when
// the other modes exceed the charges); empty beyond MoneyLimit.
QString ProposedCashAmount(const QString& chargesTotal, const QString& check, const QString& card);

// The check of the cash amount: blank accepted (it counts 0), any other text
// must be money, else "Invalid entry for Cash Amount."; nullopt when
// accepted.  A negative amount is accepted: it is the proposal when a check
// exceeds the charges (change given in cash).
std::optional<EntryMessage> CheckCashAmount(const TypedAmount& amount);
std::optional<EntryMessage> CheckCashAmount(const QString& text);

// The check of a check or card amount: blank accepted; nullopt when accepted.
std::optional<EntryMessage> CheckModeAmount(const TypedAmount& amount);
std::optional<EntryMessage> CheckModeAmount(const QString& text);

// What a payment screen asks of the cash tendered.
struct TenderRules
{
    // The tender must cover the cash amount when its box is left.  The
    // manual and temporary receipt screens take a short one there, showing
    // a negative change; their save refuses it all the same
    // (CheckTenderToSave), so a receipt never says more was received.
    bool coversCashAmount = true;
    // A blank tender is refused as no number when the box is left (the
    // temporary receipt screen wants one there).
    bool blankRefused = false;
};

// The cash tendered against the cash amount.
struct Tender
{
    // Refused: the message; the box keeps the focus.
    std::optional<EntryMessage> message;
    // Accepted with a number: the box's text, the change shown and the
    // change the change dialog shows.  A blank box is accepted with none
    // when the box is left; the save asks for one (`whenSaving`).
    bool computed = false;
    QString tenderedText;
    QString changeText;
    db::Currency change;
};
// `whenSaving`: the check the save runs again, which also refuses a blank
// tender against a cash amount above zero (a blank box counts as 0).
Tender CheckCashTendered(const TypedAmount& tendered, const TypedAmount& cashAmount, const TenderRules& rules = {},
                         bool whenSaving = false);
Tender CheckCashTendered(const QString& tendered, const QString& cashAmount, const TenderRules& rules = {},
                         bool whenSaving = false);

// The change the receipt stores: the tender less the cash amount, each to
// the centavo as the boxes show them (a blank box counts 0), negative for a
// short tender.
db::Currency StoredChange(const TypedAmount& tendered, const TypedAmount& cashAmount);
// The change the change box shows at every moment, which is the change a
// save stores: nothing when `rules` refuse the tender, or when neither a
// tender nor a cash amount is typed; a negative change for a short tender
// that the box takes (the save refuses it, storing nothing).
std::optional<db::Currency> ChangeDue(const TypedAmount& tendered, const TypedAmount& cashAmount,
                                      const TenderRules& rules);

// The mark the receipt prints beside a mode of payment: "*" for a mode whose
// amount is above zero, else nothing.
QString PaymentModeMark(const TypedAmount& amount);

} // namespace payment
