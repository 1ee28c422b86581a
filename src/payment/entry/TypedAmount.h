#pragma once
// An amount box of the payment screen (the charges total, the total payment,
// the cash, check and card amounts, the cash tendered, the overall discount)
// as the save reads it.  The box's text is read once, when the entry is
// filled; the save, its checks and the receipt read this value, never the
// text again.

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace payment {

class TypedAmount
{
public:
    // A box left blank.
    TypedAmount() = default;
    static TypedAmount Of(const QString& text);

    // Nothing but blanks typed: the mode of payment is not used, the
    // discount not given.
    bool Blank() const { return m_blank; }
    // The amount to the centavo (ReadMoney): nothing when the text is no
    // number or lies beyond MoneyLimit.
    std::optional<db::Currency> Money() const { return m_money; }
    // Money(), or 0 where a total counts a box that holds no number.
    db::Currency Counted() const { return m_money.value_or(db::Currency()); }
    // The number as typed, every decimal kept (thousands separators read
    // as such): what the receipt stores; 0 when the text is no number.
    double Number() const { return m_number; }
    // Number() as money.
    db::Currency Stored() const { return db::Currency::fromDouble(m_number); }

private:
    bool m_blank = true;
    std::optional<db::Currency> m_money;
    double m_number = 0;
};

} // namespace payment
