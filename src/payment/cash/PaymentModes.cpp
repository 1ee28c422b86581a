#include "PaymentModes.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "services/Module1.h"

namespace payment::cash {

using services::ToDouble;

QString TotalPaymentText(const QString& cash, const QString& card, const QString& check)
{
    return text::FormatNumber(ToDouble(cash) + ToDouble(card) + ToDouble(check));
}

QString ProposedCashAmount(const QString& chargesTotal, const QString& check, const QString& card)
{
    return text::Format(ToDouble(chargesTotal) - (ToDouble(check) + ToDouble(card)), "0.00");
}

std::optional<EntryMessage> CheckModeAmount(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return CheckTypedTotal(text);
}

QString ModeAmountText(const QString& text)
{
    return text::FormatNumber(ToDouble(text));
}

Tender CheckCashTendered(const QString& tendered, const QString& cashAmount)
{
    Tender result;
    // Blank: nothing handed over yet (a payment by check leaves it so).
    if (tendered.trimmed().isEmpty()) return result;
    // Anything else that is no number is refused: read as 0 it would pass
    // for no money handed over, or hide a typing slip in the amount.
    if (!text::IsNumeric(tendered)) {
        result.message = EntryMessage{"Cash Tendered must be a number.", ui::Icon::Exclamation};
        return result;
    }
    const double given = ToDouble(tendered);
    const double cash = ToDouble(cashAmount);
    if (given <= 0 && cash > 0) {
        result.message = EntryMessage{"Cash Tendered must not be Zero or less than Zero.", ui::Icon::Exclamation};
        return result;
    }
    if (cash > given) {
        result.message = EntryMessage{"Cash Tendered must not be lesser than the Cash Amount.", ui::Icon::Exclamation};
        return result;
    }
    result.computed = true;
    result.tenderedText = text::FormatNumber(given);
    const double change = given - ToDouble(text::Format(cash, "0.00"));
    result.changeText = text::FormatNumber(change);
    result.change = text::ToCurrency(result.changeText);
    return result;
}

} // namespace payment::cash
