#include "Currency.h"

#include "DoubleDigits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// All arithmetic that can leave 64 bits is done in 128 bits and checked on the
// way back, so a result is either exact-and-rounded or an overflow error.

namespace db {

namespace {

using Wide = __int128;

constexpr Wide kMaxScaled = std::numeric_limits<std::int64_t>::max();
constexpr Wide kMinScaled = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void throwOverflow()
{
    throw std::overflow_error("Currency overflow");
}

std::int64_t narrow(Wide value)
{
    if (value > kMaxScaled || value < kMinScaled)
        throwOverflow();
    return static_cast<std::int64_t>(value);
}

Wide absWide(Wide v) { return v < 0 ? -v : v; }

// 10^n for 0 <= n <= 38, the powers that fit in 128 bits.
Wide pow10Wide(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// num / den rounded to the nearest integer, ties to the even neighbour.
Wide divideTiesToEven(Wide num, Wide den)
{
    Wide q = num / den;
    const Wide r = num % den;
    if (r == 0)
        return q;
    const Wide absR = absWide(r);
    const Wide absDen = absWide(den);
    const Wide step = ((num < 0) != (den < 0)) ? -1 : 1;
    // Compare the remainder with half the divisor without doubling it.
    if (absR > absDen - absR || (absR == absDen - absR && (q % 2) != 0))
        q += step;
    return q;
}

// A finite double as the shortest decimal that reads back as the same double:
// value = mantissa x 10^exponent, the shortest decimal form of a double.
struct DoubleDecimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

DoubleDecimal shortestDecimal(double value)
{
    const DoubleDigits read = ReadDoubleDigits(value);
    DoubleDecimal d;
    // At most 17 digits: they fit.
    std::from_chars(read.digits.data(), read.digits.data() + read.digits.size(), d.mantissa);
    if (read.negative)
        d.mantissa = -d.mantissa;
    d.exponent = static_cast<int>(read.exponent);
    return d;
}

void rejectNonFinite(double value)
{
    if (std::isnan(value))
        throw std::domain_error("Currency: not a number");
    if (std::isinf(value))
        throwOverflow();
}

} // namespace

std::optional<Currency> Currency::fromDecimal(bool negative, std::string_view digits, std::int64_t exponent)
{
    // Leading zeros carry no value and would only disturb the digit counts.
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    digits.remove_prefix(first);
    if (digits.empty())
        return Currency {};

    // Move the point four places right: the digits become ten-thousandths.
    const std::int64_t shift = exponent + 4;
    const std::int64_t size = static_cast<std::int64_t>(digits.size());
    const std::int64_t kept = size + shift; // digits left of the new point
    if (kept > 19)
        return std::nullopt; // at least 10^19 ten-thousandths: beyond 64 bits

    Wide value = 0;
    std::int64_t keptFromDigits = kept < 0 ? 0 : (kept < size ? kept : size);
    for (std::int64_t i = 0; i < keptFromDigits; ++i)
        value = value * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    for (std::int64_t i = size; i < kept; ++i)
        value *= 10;

    if (kept < size) {
        // Dropped digits decide the rounding: above half up, half to even.
        // When kept < 0 the first dropped digit is an implied zero.
        const char firstDropped = kept < 0 ? '0' : digits[static_cast<std::size_t>(kept)];
        bool restNonZero = false;
        const std::int64_t restFrom = kept < 0 ? 0 : kept + 1;
        for (std::int64_t i = restFrom; i < size && !restNonZero; ++i)
            restNonZero = digits[static_cast<std::size_t>(i)] != '0';
        const bool up = firstDropped > '5' || (firstDropped == '5' && (restNonZero || value % 2 != 0));
        if (up)
            ++value;
    }
    if (negative)
        value = -value;
    if (value > kMaxScaled || value < kMinScaled)
        return std::nullopt;
    return fromScaled(static_cast<std::int64_t>(value));
}

Currency Currency::fromDouble(double value)
{
    rejectNonFinite(value);
    // Amounts nearly always hold whole centavos.  Below 10^12 two doubles
    // are far closer together than a centavo, so a value that is the double
    // of n/100 has n/100 as its shortest decimal form: taken without
    // writing its digits out.
    if (std::fabs(value) < 1e12) {
        const double cents = std::round(value * 100);
        if (cents / 100 == value)
            return fromScaled(static_cast<std::int64_t>(cents) * 100);
    }
    const DoubleDigits d = ReadDoubleDigits(value);
    const auto result = fromDecimal(d.negative, d.digits, d.exponent);
    if (!result)
        throwOverflow();
    return *result;
}

Currency Currency::fromDoubleRounded(double value, int decimals)
{
    rejectNonFinite(value);
    if (decimals > 4)
        decimals = 4;
    if (decimals < 0)
        decimals = 0;
    if (value == 0)
        return {};
    const DoubleDigits d = ReadDoubleDigits(value, 14);
    const std::int64_t size = static_cast<std::int64_t>(d.digits.size());
    // Digits left of the last kept place.
    const std::int64_t kept = size + d.exponent + decimals;
    if (kept > 19)
        throwOverflow();
    Wide units = 0;
    for (std::int64_t i = 0; i < kept; ++i)
        units = units * 10 + (i < size ? d.digits[static_cast<std::size_t>(i)] - '0' : 0);
    if (kept >= 0 && kept < size && d.digits[static_cast<std::size_t>(kept)] >= '5')
        ++units; // half or more: away from zero
    const Wide scaled = units * pow10Wide(4 - decimals);
    return fromScaled(narrow(d.negative ? -scaled : scaled));
}

std::optional<Currency> Currency::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    bool negative = false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    std::string digits;
    std::int64_t exponent = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c));
            if (seenPoint)
                --exponent;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt; // exponents, separators, a second point, letters
        }
    }
    if (digits.empty())
        return std::nullopt;
    return fromDecimal(negative, digits, exponent);
}

QString Currency::toString() const
{
    // Work on the magnitude in unsigned so the most negative amount prints too.
    const bool negative = m_value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(m_value) : std::uint64_t(m_value);
    QString out = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        out += u'.' + digits;
    }
    if (negative)
        out.prepend(u'-');
    return out;
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    const Wide unit = pow10Wide(4 - decimals);
    const Wide magnitude = absWide(Wide(m_value));
    Wide units = magnitude / unit;
    if ((magnitude % unit) * 2 >= unit)
        ++units; // half or more: away from zero
    const Wide result = units * unit;
    return fromScaled(narrow(m_value < 0 ? -result : result));
}

QString Currency::toFixed(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    const Currency r = rounded(decimals);
    const bool negative = r.m_value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(r.m_value) : std::uint64_t(r.m_value);
    QString out = QString::number(magnitude / Scale);
    if (decimals > 0) {
        QString fraction = QString::number(magnitude % Scale).rightJustified(4, u'0');
        if (decimals < 4)
            fraction.truncate(decimals);
        else
            fraction = fraction.leftJustified(decimals, u'0');
        out += u'.' + fraction;
    }
    if (negative)
        out.prepend(u'-');
    return out;
}

Currency Currency::operator*(Currency o) const
{
    // (a/10^4)(b/10^4) = (a*b/10^4)/10^4; the product of two int64 fits 128 bits.
    return fromScaled(narrow(divideTiesToEven(Wide(m_value) * o.m_value, Scale)));
}

Currency Currency::operator*(double factor) const
{
    rejectNonFinite(factor);
    // The factor is taken at its shortest decimal form, so 12.35 * 0.1 is the
    // exact 1.235 and its rounding is decided on that, not on binary noise.
    const DoubleDecimal d = shortestDecimal(factor);
    Wide num = Wide(m_value) * d.mantissa; // < 2^63 * 10^17: fits
    if (num == 0)
        return {};
    if (d.exponent >= 0) {
        if (d.exponent > 38 || __builtin_mul_overflow(num, pow10Wide(d.exponent), &num))
            throwOverflow();
        return fromScaled(narrow(num));
    }
    if (-d.exponent > 38)
        return {}; // below half a ten-thousandth
    return fromScaled(narrow(divideTiesToEven(num, pow10Wide(-d.exponent))));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_value == 0)
        throw std::domain_error("Currency: division by zero");
    return fromScaled(narrow(divideTiesToEven(Wide(m_value) * Scale, o.m_value)));
}

Currency Currency::operator/(double divisor) const
{
    if (std::isnan(divisor))
        throw std::domain_error("Currency: not a number");
    if (divisor == 0)
        throw std::domain_error("Currency: division by zero");
    if (std::isinf(divisor) || m_value == 0)
        return {};
    const DoubleDecimal d = shortestDecimal(divisor);
    Wide num = m_value;
    Wide den = d.mantissa;
    if (d.exponent <= 0) {
        if (-d.exponent > 38 || __builtin_mul_overflow(num, pow10Wide(-d.exponent), &num))
            throwOverflow(); // dividing by so small a number leaves the range
    } else if (d.exponent > 38 || __builtin_mul_overflow(den, pow10Wide(d.exponent), &den)) {
        return {}; // dividing by so large a number leaves nothing
    }
    return fromScaled(narrow(divideTiesToEven(num, den)));
}

namespace {

// Values read from the database travel in QVariant; let them convert to text
// and to double like the built-in number types do.
[[maybe_unused]] const bool kConvertersRegistered = [] {
    qRegisterMetaType<Currency>();
    QMetaType::registerConverter<Currency, QString>(&Currency::toString);
    QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
    return true;
}();

} // namespace

} // namespace db
