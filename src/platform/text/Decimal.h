#pragma once
// Decimal digits as the formats and readers of this library work on them.
// Rounding for display is done on decimal digits, never on a double, so that
// 2.675 shown with two decimals is "2.68" and not whatever its binary
// neighbour happens to round to.  Internal to the text library.

#include "platform/db/Currency.h"

#include <cstdint>
#include <string>

namespace text::detail {

// value = (negative ? -1 : 1) * digits * 10^exponent
struct Decimal {
    bool negative = false;
    std::string digits;       // ASCII digits, no leading or trailing zeros; empty for zero
    std::int64_t exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// Strips leading and trailing zeros, moving the exponent to keep the value.
Decimal normalized(Decimal d);

// A finite double to 15 significant digits: what a double carries reliably,
// so noise such as 0.30000000000000004 or 2.6749999999999998 is left behind.
Decimal fromDouble15(double value);

Decimal fromCurrency(db::Currency value);

// Fixed-point digits after rounding to a number of decimals.
struct Fixed {
    bool negative = false;    // false when the rounded value is zero
    std::string integer;      // no leading zeros; empty when below one
    std::string fraction;     // exactly `decimals` digits
};

// Rounds half away from zero, the rule of the number formats.
Fixed roundHalfAwayFromZero(const Decimal& value, int decimals);

// Plain text without exponent and without grouping: "-1234.5", "0.001", "0".
std::string plainText(const Decimal& value);

} // namespace text::detail
