/*
 * Turns text into numbers and dates in stages: characters are gathered into a sign, a digit string
 * and a power of ten, and only then converted. Val takes the longest usable start of the text,
 * while IsNumeric and ToCurrency share a strict reader that must consume all of it. Decimal text
 * read by Val and IsNumeric ends in decimalToDouble; ToCurrency hands the digits to Currency
 * instead, so no binary rounding comes in between. ParseDate stands apart: it matches two patterns
 * and leaves the calendar check to Qt.
 */
#include "Convert.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace text {

namespace {

// Caps an exponent while it is read. Each step computes at most ten times this plus nine, so even
// a very long run of exponent digits cannot overflow 64 bits.
constexpr std::int64_t kExponentLimit = 1'000'000'000; // far beyond any double

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// +-digits x 10^exponent as the nearest double; +-infinity when too large.
double decimalToDouble(bool negative, std::string digits, std::int64_t exponent)
{
    const auto first = digits.find_first_not_of('0');
    // Zero returns before the sign is applied, so "-0" gives plain 0 and not a negative zero.
    if (first == std::string::npos)
        return 0.0;
    // Leading zeros must go before the range test below, which takes the digit count as the size
    // of the number: "0001" would otherwise count as four places.
    digits.erase(0, first);
    const std::string literal = digits + 'e' + std::to_string(exponent);
    double value = 0;
    // from_chars ignores the locale and leaves value untouched when the result is out of range, so
    // the branch below has to set it.
    const auto res = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // The value is 0.digits x 10^(size + exponent): at least 0.1 times
        // that power, so a positive power means too large, else too small.
        const bool tooLarge = static_cast<std::int64_t>(digits.size()) + exponent > 0;
        // A "1" with exponent 400 gives 401 here, hence infinity; with exponent -400 it gives
        // -399, hence zero.
        value = tooLarge ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

// "&H1F" / "&O17" read with the old runtime's integer widths.
double radixValue(const std::string& s)
{
    if (s.size() < 2)
        return 0;
    int base = 0;
    if (s[1] == 'h' || s[1] == 'H')
        base = 16;
    else if (s[1] == 'o' || s[1] == 'O')
        base = 8;
    else
        return 0;

    double value = 0;
    bool any = false;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        int digit = -1;
        if (isDigit(c))
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            break;
        // Summing in a double lets a long run of digits grow instead of wrapping round; whole
        // numbers stay exact up to 2^53.
        value = value * base + digit;
        any = true;
    }
    if (!any)
        return 0;
    // The casts wrap the upper half of each width to negative: &H8000 gives -32768, while &H10000
    // is past 16 bits and stays 65536.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    if (value <= 0xFFFFFFFFu)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return value;
}

// A whole text as a number, by the rules of IsNumeric.
struct NumberText {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0; // value = digits x 10^exponent
};

// Gives nothing at the first breach of the grammar. Only outer blanks are trimmed, so "- 5" is
// refused. "1,234.5" comes back as digits "12345" with exponent -1.
std::optional<NumberText> readNumberText(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::string s;
    s.reserve(std::size_t(trimmed.size()));
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        s.push_back(static_cast<char>(c.unicode()));
    }

    NumberText n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }

    // Integer part; with commas, the first group has one to three digits and
    // every later group exactly three.
    std::vector<int> groups {0};
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            ++groups.back();
            n.digits.push_back(s[i]);
        } else if (s[i] == ',') {
            // Each comma opens a new count: "1,234" gives {1, 3}, and "1,00" gives {1, 2}, which
            // the check below refuses.
            groups.push_back(0);
        } else {
            break;
        }
    }
    // Without a comma there is a single count and no limit on it, so "1234" and ".5" both pass.
    if (groups.size() > 1) {
        if (groups.front() < 1 || groups.front() > 3)
            return std::nullopt;
        for (std::size_t g = 1; g < groups.size(); ++g) {
            if (groups[g] != 3)
                return std::nullopt;
        }
    }

    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            n.digits.push_back(s[i]);
            --n.exponent;
        }
    }
    if (n.digits.empty())
        return std::nullopt;

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        // Stricter than Val, which reads "12e" as 12: here an exponent mark without digits refuses
        // the whole text.
        if (i >= s.size() || !isDigit(s[i]))
            return std::nullopt;
        std::int64_t e = 0;
        for (; i < s.size() && isDigit(s[i]); ++i)
            e = std::min(e * 10 + (s[i] - '0'), kExponentLimit);
        // Adds to what the decimals already took off: "1.5e3" has -1 + 3 = 2, so 15 x 10^2.
        n.exponent += negativeExponent ? -e : e;
    }
    if (i != s.size())
        return std::nullopt;
    return n;
}

int hourOf(const QString& hourText, const QString& amPm, bool* ok)
{
    const int h = hourText.toInt();
    *ok = true;
    if (amPm.isEmpty())
        return h;
    // With AM or PM the hour must be 1 to 12, so both "0:30 AM" and "13:00 PM" fail.
    if (h < 1 || h > 12) {
        *ok = false;
        return 0;
    }
    const bool pm = amPm.startsWith(u'p', Qt::CaseInsensitive);
    // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
    return (h % 12) + (pm ? 12 : 0);
}

std::optional<QDateTime> makeDateTime(int y, int mo, int d, int h, int mi, int s, int ms)
{
    const QDate date(y, mo, d);
    const QTime time(h, mi, s, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace

double Val(const QString& text)
{
    // The characters that matter, blanks dropped.  Anything outside ASCII
    // cannot continue a number, so reading ends there.
    std::string s;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        if (u > 0x7f)
            break;
        s.push_back(static_cast<char>(u));
    }
    // Blanks are gone by now, so "& H1F" is read like "&H1F". No sign is looked for before the
    // '&'.
    if (!s.empty() && s[0] == '&')
        return radixValue(s);

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string digits;
    std::int64_t exponent = 0;
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits.push_back(s[i]);
            // "12.34" ends as digits "1234" with exponent -2. A second point stops the reading.
            if (seenPoint)
                --exponent;
        } else if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return 0;

    // An exponent only counts when digits follow it: "12e" is 12.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            std::int64_t e = 0;
            for (; j < s.size() && isDigit(s[j]); ++j)
                e = std::min(e * 10 + (s[j] - '0'), kExponentLimit);
            exponent += negativeExponent ? -e : e;
        }
    }
    return decimalToDouble(negative, std::move(digits), exponent);
}

bool IsNumeric(const QString& text)
{
    const auto n = readNumberText(text);
    // "1e400" is well formed but refused, because it becomes infinite; "1e-400" passes as zero.
    return n && std::isfinite(decimalToDouble(n->negative, n->digits, n->exponent));
}

db::Currency ToCurrency(const QString& text)
{
    const auto n = readNumberText(text);
    if (!n)
        return {};
    const auto value = db::Currency::fromDecimal(n->negative, n->digits, n->exponent);
    if (!value)
        throw std::overflow_error("Currency overflow: " + text.toStdString());
    return *value;
}

std::optional<QDateTime> ParseDate(const QString& text)
{
    // Groups: 1 month, 2 day, 3 year, 4 hour, 5 minute, 6 second, 7 fraction, 8 AM or PM. A
    // fraction needs seconds before it.
    static const QRegularExpression us(QStringLiteral(
        "^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})"
        "(?:\\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]{1,3}))?)?\\s*([AaPp][Mm])?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})"
        "(?:[ T]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]{1,3}))?)?)?$"));

    const QString t = text.trimmed();
    if (const auto m = us.match(t); m.hasMatch()) {
        bool ok = true;
        const int hour = m.hasCaptured(4) ? hourOf(m.captured(4), m.captured(8), &ok) : 0;
        if (!ok)
            return std::nullopt;
        // "23:59:59.99", the last hundredth of a day, ends the reports' periods.
        const int ms = m.hasCaptured(7) ? m.captured(7).leftJustified(3, u'0').toInt() : 0;
        // Groups that took no part are empty and toInt makes them 0, so a date alone becomes
        // midnight.
        return makeDateTime(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(),
                            hour, m.captured(5).toInt(), m.captured(6).toInt(), ms);
    }
    if (const auto m = iso.match(t); m.hasMatch()) {
        // ".5" is half a second: the digits are the leading ones of three.
        const int ms = m.hasCaptured(7) ? m.captured(7).leftJustified(3, u'0').toInt() : 0;
        return makeDateTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                            m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    }
    return std::nullopt;
}

} // namespace text
