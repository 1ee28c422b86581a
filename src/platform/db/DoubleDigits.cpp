/*
 * Has std::to_chars write the double in scientific form, then takes that text apart into sign,
 * digits and power of ten.
 */
#include "DoubleDigits.h"

#include <charconv>

namespace db {

DoubleDigits ReadDoubleDigits(double value, std::optional<int> precision)
{
    // "-d.ddde+XX"
    char buf[64];
    const auto res = precision
        ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, *precision)
        : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    DoubleDigits d;
    const char* p = buf;
    if (p < res.ptr && *p == '-') {
        d.negative = true;
        ++p;
    }
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.digits.push_back(*p);
        if (afterPoint)
            ++fractionDigits;
    }
    int exp = 0;
    if (p < res.ptr && *p == 'e') {
        ++p;
        // std::from_chars accepts a minus sign but no plus, so the plus is stepped over.
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exp);
    }
    // The point is dropped from the digits, so the exponent makes up for it: 12.35 is written
    // 1.235e+01, giving "1235" and 1 - 3 = -2.
    d.exponent = exp - fractionDigits;
    return d;
}

} // namespace db
