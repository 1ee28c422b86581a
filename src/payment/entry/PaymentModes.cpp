#include "PaymentModes.h"

#include "CellValues.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

namespace payment {

namespace {

// A box's amount where a total counts it: 0 when it holds no number.
db::Currency counted(const QString& text)
{
    return ReadMoney(text).value_or(db::Currency());
}

// The amount's text in the format, or empty when it lies beyond the limit.
QString limited(db::Currency value, const QString& pattern)
{
    if (value > MoneyLimit || value < -MoneyLimit) return QString();
    return pattern.isEmpty() ? text::FormatNumber(value) : text::Format(value, pattern);
}

EntryMessage tenderMessage(const char* text)
{
    return EntryMessage{text, ui::Icon::Exclamation};
}

} // namespace

QString TotalPaymentText(const QString& cash, const QString& card, const QString& check)
{
    return limited(counted(cash) + counted(card) + counted(check), QString());
}

QString ProposedCashAmount(const QString& chargesTotal, const QString& check, const QString& card)
{
    return limited(counted(chargesTotal) - (counted(check) + counted(card)), "0.00");
}

std::optional<EntryMessage> CheckCashAmount(const TypedAmount& amount)
{
    if (amount.Blank() || amount.Money()) return std::nullopt;
    return EntryMessage{"Invalid entry for Cash Amount.", ui::Icon::Exclamation};
}

std::optional<EntryMessage> CheckCashAmount(const QString& text) { return CheckCashAmount(TypedAmount::Of(text)); }

std::optional<EntryMessage> CheckModeAmount(const TypedAmount& amount)
{
    if (amount.Blank()) return std::nullopt;
    const std::optional<db::Currency> money = amount.Money();
    return CheckTypedTotal(money ? CellValue(QVariant::fromValue(*money)) : CellValue());
}

std::optional<EntryMessage> CheckModeAmount(const QString& text) { return CheckModeAmount(TypedAmount::Of(text)); }

Tender CheckCashTendered(const TypedAmount& tendered, const TypedAmount& cashAmount, const TenderRules& rules,
                         bool whenSaving)
{
    Tender result;
    const db::Currency cash = cashAmount.Counted();
    // Blank: nothing handed over yet (a payment by check leaves it so); the
    // save still wants the money that covers a cash amount.
    if (tendered.Blank()) {
        if (rules.blankRefused) result.message = tenderMessage("Invalid entry for Cash Tendered.");
        else if (whenSaving && rules.coversCashAmount && cash > db::Currency())
            result.message = tenderMessage("Cash Tendered must not be Zero or less than Zero.");
        return result;
    }
    // Anything else that is no number is refused: read as 0 it would pass
    // for no money handed over, or hide a typing slip in the amount.
    const std::optional<db::Currency> given = tendered.Money();
    if (!given) {
        result.message = tenderMessage("Invalid entry for Cash Tendered.");
        return result;
    }
    if (*given <= db::Currency() && cash > db::Currency()) {
        result.message = tenderMessage("Cash Tendered must not be Zero or less than Zero.");
        return result;
    }
    if (rules.coversCashAmount && cash > *given) {
        result.message = tenderMessage("Cash Tendered must not be lesser than the Cash Amount.");
        return result;
    }
    result.computed = true;
    result.tenderedText = text::FormatNumber(*given);
    result.change = StoredChange(tendered, cashAmount);
    result.changeText = text::FormatNumber(result.change);
    return result;
}

Tender CheckCashTendered(const QString& tendered, const QString& cashAmount, const TenderRules& rules, bool whenSaving)
{
    return CheckCashTendered(TypedAmount::Of(tendered), TypedAmount::Of(cashAmount), rules, whenSaving);
}

db::Currency StoredChange(const TypedAmount& tendered, const TypedAmount& cashAmount)
{
    return tendered.Counted() - cashAmount.Counted();
}

std::optional<db::Currency> ChangeDue(const TypedAmount& tendered, const TypedAmount& cashAmount,
                                      const TenderRules& rules)
{
    if (tendered.Blank() && cashAmount.Blank()) return std::nullopt;
    if (CheckCashTendered(tendered, cashAmount, rules, true).message) return std::nullopt;
    return StoredChange(tendered, cashAmount);
}

QString PaymentModeMark(const TypedAmount& amount)
{
    return amount.Counted() > db::Currency() ? QString("*") : QString();
}

} // namespace payment
