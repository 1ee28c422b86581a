#include "Decimal.h"

#include "platform/db/DoubleDigits.h"

#include <cmath>

namespace text::detail {

Decimal normalized(Decimal d)
{
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return Decimal {};
    }
    d.digits.erase(0, first);
    const auto last = d.digits.find_last_not_of('0');
    d.exponent += static_cast<std::int64_t>(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
    return d;
}

Decimal fromDouble15(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    // 15 significant digits, correctly rounded.
    db::DoubleDigits read = db::ReadDoubleDigits(value, 14);
    d.negative = read.negative;
    d.digits = std::move(read.digits);
    d.exponent = read.exponent;
    return normalized(std::move(d));
}

Decimal fromCurrency(db::Currency value)
{
    Decimal d;
    const std::int64_t scaled = value.scaled();
    d.negative = scaled < 0;
    const std::uint64_t magnitude = d.negative ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    d.digits = std::to_string(magnitude);
    d.exponent = -4;
    return normalized(std::move(d));
}

Fixed roundHalfAwayFromZero(const Decimal& value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    Fixed f;
    if (value.isZero()) {
        f.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return f;
    }

    // Position of the decimal point inside `digits` (may lie outside it).
    const std::int64_t size = static_cast<std::int64_t>(value.digits.size());
    const std::int64_t point = size + value.exponent;
    // Digits kept: everything up to `decimals` places after the point.
    const std::int64_t keep = point + decimals;

    std::string kept; // the kept digits, as a whole number of 10^-decimals
    bool roundUp = false;
    if (keep <= 0) {
        // Every digit lies beyond the last kept place.  Only when the first
        // digit sits right after it can it reach half.
        roundUp = keep == 0 && value.digits[0] >= '5';
    } else {
        kept = value.digits.substr(0, static_cast<std::size_t>(keep < size ? keep : size));
        if (keep > size)
            kept.append(static_cast<std::size_t>(keep - size), '0');
        else if (keep < size)
            roundUp = value.digits[static_cast<std::size_t>(keep)] >= '5';
    }
    if (roundUp) {
        std::int64_t i = static_cast<std::int64_t>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }

    // Split into integer and fraction, padding the fraction on the left.
    if (static_cast<std::int64_t>(kept.size()) < decimals)
        kept.insert(0, static_cast<std::size_t>(decimals) - kept.size(), '0');
    const std::size_t integerLength = kept.size() - static_cast<std::size_t>(decimals);
    f.integer = kept.substr(0, integerLength);
    f.fraction = kept.substr(integerLength);
    const auto firstNonZero = f.integer.find_first_not_of('0');
    f.integer.erase(0, firstNonZero == std::string::npos ? f.integer.size() : firstNonZero);

    const bool zero = f.integer.empty() && f.fraction.find_first_not_of('0') == std::string::npos;
    f.negative = value.negative && !zero;
    return f;
}

std::string plainText(const Decimal& value)
{
    if (value.isZero())
        return "0";
    const int decimals = value.exponent < 0 ? static_cast<int>(-value.exponent) : 0;
    const Fixed f = roundHalfAwayFromZero(value, decimals); // exact: nothing is dropped
    std::string out = f.negative ? "-" : "";
    out += f.integer.empty() ? "0" : f.integer;
    if (!f.fraction.empty())
        out += '.' + f.fraction;
    return out;
}

} // namespace text::detail
