#pragma once
// Money as the program keeps it: a fixed-point amount with four decimals,
// held as a 64-bit count of ten-thousandths.  Amounts are never summed as
// doubles; a double only appears when text is read as a number and is turned
// into a Currency at once.

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace db {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(std::int64_t tenThousandths) { Currency c; c.m_value = tenThousandths; return c; }
    static constexpr Currency fromInt(std::int64_t units) { return fromScaled(checkedMul(units, Scale)); }
    // Rounds to four decimals, ties to even, as a conversion to currency does.
    // The double is taken at its shortest exact decimal form, so 0.00015 is a
    // tie (and becomes 0.0002) as the person who typed it would expect.
    // Throws std::overflow_error when out of range, std::domain_error for NaN.
    static Currency fromDouble(double value);
    // A worked-out number to the given decimals (0..4), ties away from zero,
    // as the "0.00" formats round it: taken at 15 significant digits, so that
    // binary noise (10.004999999999999 for 10.005) never decides a centavo,
    // and rounded once, never first to four decimals.
    // Throws std::overflow_error when out of range, std::domain_error for NaN.
    static Currency fromDoubleRounded(double value, int decimals);
    // Reads plain decimal text ("-1234.5", "12", ".25", "1e3" is refused).
    // Extra decimals are rounded ties to even.  Blanks around are allowed.
    // Nothing when the text is not such a number or does not fit.
    static std::optional<Currency> parse(QStringView text);
    // The value +-digits x 10^exponent (digits are ASCII '0'..'9', leading
    // zeros allowed), rounded ties to even to four decimals, computed exactly.
    // Nothing when it does not fit.  Text readers build on this.
    static std::optional<Currency> fromDecimal(bool negative, std::string_view digits, std::int64_t exponent);

    constexpr std::int64_t scaled() const { return m_value; }
    double toDouble() const { return double(m_value) / double(Scale); }
    // Shortest plain form: "1234.5", "-0.25", "12".  Never a locale separator.
    QString toString() const;
    // Fixed number of decimals (0..4), rounding ties away from zero: "0.00" style.
    QString toFixed(int decimals) const;
    // Rounds to the given number of decimals, ties away from zero.
    Currency rounded(int decimals) const;

    // Sums never wrap: leaving the range throws std::overflow_error, as the
    // old runtime raised its overflow error, instead of a silently wrong total.
    constexpr Currency operator-() const { return fromScaled(checkedSub(0, m_value)); }
    constexpr Currency operator+(Currency o) const { return fromScaled(checkedAdd(m_value, o.m_value)); }
    constexpr Currency operator-(Currency o) const { return fromScaled(checkedSub(m_value, o.m_value)); }
    Currency& operator+=(Currency o) { m_value = checkedAdd(m_value, o.m_value); return *this; }
    Currency& operator-=(Currency o) { m_value = checkedSub(m_value, o.m_value); return *this; }
    // Product with a plain number, rounded ties to even to four decimals.
    Currency operator*(double factor) const;
    Currency operator*(Currency o) const;
    // Quotient, rounded ties to even; dividing by zero throws std::domain_error.
    Currency operator/(Currency o) const;
    Currency operator/(double divisor) const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool isZero() const { return m_value == 0; }

private:
    static constexpr std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw std::overflow_error("Currency overflow");
        return r;
    }
    static constexpr std::int64_t checkedSub(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throw std::overflow_error("Currency overflow");
        return r;
    }
    static constexpr std::int64_t checkedMul(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("Currency overflow");
        return r;
    }

    std::int64_t m_value = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Currency)
