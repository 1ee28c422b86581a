#pragma once
// The modes of payment of a payment screen: the total of cash, card and check,
// the cash amount proposed from what the other modes leave of the charges,
// the checks of the check and card amounts, and the cash tendered with its
// change.  The total payment, the proposal and the change are worked out as
// floating-point numbers and shown in the number format.

#include "LineAmounts.h"

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace payment::cash {

// Cash + card + check, in the number format ("1,500.00").
QString TotalPaymentText(const QString& cash, const QString& card, const QString& check);

// The charges total less the check and card amounts, "0.00" (negative when
// the other modes exceed the charges).
QString ProposedCashAmount(const QString& chargesTotal, const QString& check, const QString& card);

// The check of a check or card amount: blank accepted; nullopt when accepted.
std::optional<EntryMessage> CheckModeAmount(const QString& text);
// An accepted check or card amount as the box shows it (number format).
QString ModeAmountText(const QString& text);

// The cash tendered against the cash amount.
struct Tender
{
    // Refused: the message; the box keeps the focus.
    std::optional<EntryMessage> message;
    // Accepted with a number: the box's text, the change shown and the
    // change the change dialog shows.  A blank box is accepted with none.
    bool computed = false;
    QString tenderedText;
    QString changeText;
    db::Currency change;
};
Tender CheckCashTendered(const QString& tendered, const QString& cashAmount);

} // namespace payment::cash
