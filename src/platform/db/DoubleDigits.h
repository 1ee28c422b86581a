#pragma once
// The decimal digits of a finite double, read from the scientific text that
// std::to_chars writes: exact for the digits asked for, and never touched by
// the workstation's decimal separator.  The money type and the text formats
// both start from these digits.

#include <cstdint>
#include <optional>
#include <string>

namespace db {

// value = (negative ? -1 : 1) * digits * 10^exponent.  The digits are as
// written: zero is "0", and trailing zeros are kept.
struct DoubleDigits {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// With a precision, that many digits after the first (rounded correctly);
// without, the fewest digits that read back as the same double.
DoubleDigits ReadDoubleDigits(double value, std::optional<int> precision = std::nullopt);

} // namespace db
