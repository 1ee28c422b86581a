#include "SaveChecks.h"

#include "payment/entry/PaymentModes.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"

namespace payment {

namespace {

SaveRefusal lineRefusal(const QString& what, int number, const EntryMessage& message)
{
    return {EntryMessage{what + " " + QString::number(number) + ": " + message.text, message.icon, message.buttons},
            PaymentBox::None};
}

// The amount box's check on a line's amount as the box held it: a credit
// line of CA (and, by the rules, CI) holds it negated.
std::optional<EntryMessage> checkTypedAmount(const QString& amount, bool creditLine, const QString& paymentCode,
                                             const PaymentCodeRules& rules)
{
    if (!creditLine || !IsCashPaymentCode(paymentCode, rules)) return CheckLineAmount(amount, paymentCode, rules);
    const std::optional<db::Currency> held = ReadMoney(amount);
    if (!held) return CheckLineAmount(amount, paymentCode, rules);
    return CheckLineAmount((-*held).toString(), paymentCode, rules);
}

std::optional<EntryMessage> checkMoney(const QString& amount, const QString& paymentCode)
{
    if (ReadMoney(amount)) return std::nullopt;
    return CheckLineAmount(amount, paymentCode);
}

} // namespace

std::optional<SaveRefusal> CheckLinesToSave(const ReceiptEntry& entry, const PaymentCodeRules& rules)
{
    const QString& code = entry.paymentCode;
    if (entry.slips) {
        const TextGrid& slips = *entry.slips;
        for (int r = 1; r < slips.Rows(); ++r) {
            if (slips.TextMatrix(r, SlipCol::Reference).isEmpty()) continue;
            const QString amount = slips.TextMatrix(r, SlipCol::Amount);
            // A loaded slip's amount comes from its department: it only has
            // to be money.  The walk-in purchase's line sums its items.
            const bool typed = slips.TextMatrix(r, SlipCol::Mark) != "*" && !entry.cashItemMode;
            const std::optional<EntryMessage> refused =
                typed ? checkTypedAmount(amount, slips.TextMatrix(r, SlipCol::DrCr) == "C", code, rules)
                      : checkMoney(amount, code);
            if (refused) return lineRefusal("Line", r, *refused);
        }
    }
    if (entry.cashItemMode && entry.items) {
        const TextGrid& items = *entry.items;
        for (int r = 1; r < items.Rows(); ++r) {
            if (items.TextMatrix(r, ItemCol::Mark) != "*") continue;
            if (const auto refused = CheckLineAmount(items.TextMatrix(r, ItemCol::GrossAmount), code))
                return lineRefusal("Item", r, *refused);
        }
    }
    return std::nullopt;
}

std::optional<SaveRefusal> CheckPaymentBoxes(const ReceiptEntry& entry)
{
    if (const auto refused = CheckCashAmount(entry.cashAmount)) return SaveRefusal{*refused, PaymentBox::CashAmount};
    if (const auto refused = CheckModeAmount(entry.checkAmount)) return SaveRefusal{*refused, PaymentBox::CheckAmount};
    if (const auto refused = CheckModeAmount(entry.cardAmount)) return SaveRefusal{*refused, PaymentBox::CardAmount};
    return std::nullopt;
}

bool ChargesAgree(const ReceiptEntry& entry)
{
    if (!entry.slips || !entry.items) return false;
    const std::optional<db::Currency> lines = LinesTotal(*entry.slips, *entry.items, entry.cashItemMode, entry.paymentCode);
    // An overall discount comes off the lines' total as a line of its own.
    const std::optional<db::Currency> discount =
        entry.discount.trimmed().isEmpty() ? db::Currency() : ReadMoney(entry.discount);
    const std::optional<db::Currency> charges = ReadMoney(entry.totalAmount);
    return lines && discount && charges && *charges == *lines - *discount;
}

bool PaymentAgrees(const ReceiptEntry& entry)
{
    db::Currency paid;
    for (const QString* mode : {&entry.cashAmount, &entry.checkAmount, &entry.cardAmount}) {
        if (mode->trimmed().isEmpty()) continue;
        const std::optional<db::Currency> amount = ReadMoney(*mode);
        if (!amount) return false;
        paid += *amount;
    }
    const std::optional<db::Currency> payment = ReadMoney(entry.totalPayment);
    return payment && *payment == paid;
}

} // namespace payment
