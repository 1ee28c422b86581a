/*
 * Writes numbers, currency amounts and dates as text, by a pattern or by default rules. A number
 * pattern becomes a NumberPattern; the value is rounded in decimal into a detail::Fixed, and
 * formatFixed lays out sign, padding, grouping and point for doubles and amounts alike. Amounts
 * with up to four decimals get their Fixed from integer arithmetic, the rest from decimal digits.
 * A date pattern becomes a list of tokens that Format walks in order. A pattern that is not empty
 * is parsed before the value is checked, so an unsupported one throws std::invalid_argument even
 * for NaN or an invalid date.
 */
#include "Format.h"

#include "platform/db/Variant.h"

#include "Decimal.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace text {

namespace {

// ---------------------------------------------------------------- numbers

struct NumberPattern {
    // Counts the placeholders from the first '0' up to the point: "#,##0" gives 1, "0##" gives 3
    // and "#" gives 0, which shows zero as an empty text.
    int minIntegerDigits = 0;
    bool grouping = false;
    // Kept apart from decimals because "0." asks for a point with nothing after it.
    bool hasPoint = false;
    int decimals = 0;
};

[[noreturn]] void unsupported(const QString& pattern)
{
    throw std::invalid_argument("Unsupported format pattern: " + pattern.toStdString());
}

// Accepts '0', '#' and ',' before the point and only '0' after it. The empty pattern would throw
// here as well, so the number overloads of Format deal with it first.
NumberPattern parseNumberPattern(const QString& pattern)
{
    NumberPattern p;
    int placeholders = 0;
    bool zeroSeen = false;
    for (const QChar c : pattern) {
        if (!p.hasPoint) {
            if (c == u'0' || c == u'#') {
                zeroSeen = zeroSeen || c == u'0';
                // Once a '0' has been seen, every later placeholder before the point counts, even
                // a '#', since a forced digit forces those to its right.
                if (zeroSeen)
                    ++p.minIntegerDigits;
                ++placeholders;
            } else if (c == u',') {
                p.grouping = true;
            } else if (c == u'.') {
                p.hasPoint = true;
            } else {
                unsupported(pattern);
            }
        } else if (c == u'0') {
            ++p.decimals;
            ++placeholders;
        } else {
            unsupported(pattern);
        }
    }
    // Refuses patterns such as "," or ".", which have no place for a digit.
    if (placeholders == 0)
        unsupported(pattern);
    return p;
}

QString formatFixed(const detail::Fixed& f, const NumberPattern& p)
{
    std::string integer = f.integer;
    // Padding comes before grouping, so the added zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');
    // Written as Latin-1 first and made a string once.
    std::string out;
    out.reserve(integer.size() + integer.size() / 3 + f.fraction.size() + 2);
    if (f.negative)
        out += '-';
    const auto n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5. The test i > 0 keeps 123456 from starting with a comma.
        if (p.grouping && i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    if (p.hasPoint)
        out += '.' + f.fraction;
    return QString::fromLatin1(out);
}

QString formatDecimal(const detail::Decimal& value, const NumberPattern& p)
{
    return formatFixed(detail::roundHalfAwayFromZero(value, p.decimals), p);
}

// An amount rounded half away from zero in whole numbers: its four decimals
// are fixed, so up to four are kept without going through its digits as
// text.  Amounts fill the long reports, one formatted for every row.
QString formatCurrency(db::Currency value, const NumberPattern& p)
{
    // An amount has only four decimals, so more than that needs zeros added; it would also index
    // kPowers below its start.
    if (p.decimals > 4)
        return formatDecimal(detail::fromCurrency(value), p);
    static constexpr std::uint64_t kPowers[] = {1, 10, 100, 1000, 10000};
    const std::int64_t scaled = value.scaled();
    // Negating as unsigned gives the right magnitude even for the lowest 64-bit value, whose
    // positive counterpart does not fit in a signed one.
    const std::uint64_t magnitude = scaled < 0 ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    // The number of ten-thousandths in one unit of the last shown place. For 2.675 at two
    // decimals, scaled is 26750 and unit 100: kept is 267, the remainder 50 rounds it up to 268,
    // and the split below gives "2" and "68".
    const std::uint64_t unit = kPowers[4 - p.decimals];
    std::uint64_t kept = magnitude / unit;
    // At four decimals unit is 1 and the remainder 0, so nothing is rounded up.
    if ((magnitude % unit) * 2 >= unit)
        ++kept;
    const std::uint64_t whole = kept / kPowers[p.decimals];
    detail::Fixed f;
    // Tested on the rounded figure, so -0.001 at two decimals shows as "0.00" without a sign.
    f.negative = scaled < 0 && kept != 0;
    // Below one the integer part stays empty, as Fixed requires; the pattern then decides whether
    // a zero is shown.
    if (whole)
        f.integer = std::to_string(whole);
    if (p.decimals > 0) {
        f.fraction = std::to_string(kept % kPowers[p.decimals]);
        // Restores zeros that the number lost: a fraction of 5 at two decimals becomes "05".
        f.fraction.insert(0, static_cast<std::size_t>(p.decimals) - f.fraction.size(), '0');
    }
    return formatFixed(f, p);
}

QString nonFinite(double value)
{
    // NaN has to be tested first: its comparison with 0 is false, so it would come out as
    // "Infinity".
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// Builds what parsing "#,##0.00" would give for two decimals. A negative count is taken as none,
// and then the point is left out too.
NumberPattern standardNumberPattern(int decimals)
{
    NumberPattern p;
    p.minIntegerDigits = 1;
    p.grouping = true;
    p.decimals = decimals < 0 ? 0 : decimals;
    p.hasPoint = p.decimals > 0;
    return p;
}

// ---------------------------------------------------------------- dates

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
// Starts on Monday because QDate::dayOfWeek gives 1 for Monday, so the day minus one is the index.
constexpr std::array<const char*, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

struct DateToken {
    enum Kind { Literal, Day, Month, Year, Hour, Minute, Second, AmPm, AP } kind;
    // Length of the run of letters, which picks the form: for a day, 1 is "5", 2 is "05", 3 is
    // "Mon" and 4 is "Monday".
    int width = 0;
    QString text;      // Literal
    bool upper = true; // AmPm, AP
};

// Works in two passes: the first cuts the pattern into tokens, the second settles which "m" runs
// are minutes, since that depends on the tokens on both sides.
std::vector<DateToken> tokenizeDatePattern(const QString& pattern)
{
    std::vector<DateToken> tokens;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        const char16_t lower = c.toLower().unicode();
        if (lower == u'a') {
            if (pattern.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
                // The case of the first letter alone decides the case of the output.
                tokens.push_back({DateToken::AmPm, 5, {}, c.isUpper()});
                i += 5;
            } else if (pattern.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
                tokens.push_back({DateToken::AP, 3, {}, c.isUpper()});
                i += 3;
            } else {
                unsupported(pattern);
            }
            continue;
        }
        // Neighbouring characters that are not letters join into one literal. A letter with no
        // meaning here is refused further down, not copied.
        if (!c.isLetter()) {
            if (!tokens.empty() && tokens.back().kind == DateToken::Literal)
                tokens.back().text += c;
            else
                tokens.push_back({DateToken::Literal, 0, QString(c)});
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower)
            ++run;
        DateToken t {DateToken::Literal, static_cast<int>(run), {}};
        switch (lower) {
        case u'd': t.kind = DateToken::Day; break;
        case u'm': t.kind = DateToken::Month; break;
        case u'y': t.kind = DateToken::Year; break;
        case u'h': t.kind = DateToken::Hour; break;
        case u'n': t.kind = DateToken::Minute; break;
        case u's': t.kind = DateToken::Second; break;
        default: unsupported(pattern);
        }
        // Days and months take one to four letters, a year two or four, and the time parts one or
        // two.
        const bool widthOk = (t.kind == DateToken::Day || t.kind == DateToken::Month) ? run <= 4
            : t.kind == DateToken::Year ? (run == 2 || run == 4)
                                        : run <= 2;
        if (!widthOk)
            unsupported(pattern);
        tokens.push_back(t);
        i += run;
    }

    // "m" and "mm" mean the minute right after an hour or right before
    // seconds (separators in between do not count); otherwise the month.
    auto neighbour = [&](std::size_t from, int step) -> const DateToken* {
        // The index is signed so that stepping back from the first token reaches -1 and ends the
        // loop.
        for (std::ptrdiff_t j = std::ptrdiff_t(from) + step; j >= 0 && j < std::ptrdiff_t(tokens.size()); j += step) {
            if (tokens[std::size_t(j)].kind != DateToken::Literal)
                return &tokens[std::size_t(j)];
        }
        return nullptr;
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        DateToken& t = tokens[k];
        if (t.kind != DateToken::Month || t.width > 2)
            continue;
        const DateToken* before = neighbour(k, -1);
        const DateToken* after = neighbour(k, +1);
        // In "mm/dd/yyyy hh:mm" the first "mm" has only a day after it and stays the month, while
        // the second follows the hour and becomes the minute.
        if ((before && before->kind == DateToken::Hour) || (after && after->kind == DateToken::Second))
            t.kind = DateToken::Minute;
    }
    return tokens;
}

QString twoDigits(int v, int width)
{
    return width >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
}

} // namespace

QString Format(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return FormatDefault(value);
    const NumberPattern p = parseNumberPattern(pattern);
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatDecimal(detail::fromDouble15(value), p);
}

QString Format(db::Currency value, const QString& pattern)
{
    if (pattern.isEmpty())
        return value.toString();
    return formatCurrency(value, parseNumberPattern(pattern));
}

QString Format(const QDateTime& value, const QString& pattern)
{
    const std::vector<DateToken> tokens = tokenizeDatePattern(pattern);
    if (!value.isValid())
        return {};
    const QDate d = value.date();
    const QTime t = value.time();
    bool twelveHour = false;
    // The whole list is searched beforehand because the hour normally comes before the AM/PM mark
    // that changes how it is written.
    for (const DateToken& tok : tokens)
        twelveHour = twelveHour || tok.kind == DateToken::AmPm || tok.kind == DateToken::AP;

    QString out;
    for (const DateToken& tok : tokens) {
        switch (tok.kind) {
        case DateToken::Literal:
            out += tok.text;
            break;
        case DateToken::Day:
            if (tok.width <= 2)
                out += twoDigits(d.day(), tok.width);
            else {
                const QString name = QString::fromLatin1(kDayNames[std::size_t(d.dayOfWeek() - 1)]);
                out += tok.width == 3 ? name.left(3) : name;
            }
            break;
        case DateToken::Month:
            if (tok.width <= 2)
                out += twoDigits(d.month(), tok.width);
            else {
                const QString name = QString::fromLatin1(kMonthNames[std::size_t(d.month() - 1)]);
                out += tok.width == 3 ? name.left(3) : name;
            }
            break;
        case DateToken::Year:
            out += tok.width == 2 ? QString::number(d.year() % 100).rightJustified(2, u'0')
                                  : QString::number(d.year()).rightJustified(4, u'0');
            break;
        case DateToken::Hour: {
            int h = t.hour();
            if (twelveHour) {
                // Hours 0 and 12 both leave 0 and are written as 12; 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += twoDigits(h, tok.width);
            break;
        }
        case DateToken::Minute:
            out += twoDigits(t.minute(), tok.width);
            break;
        case DateToken::Second:
            out += twoDigits(t.second(), tok.width);
            break;
        case DateToken::AmPm: {
            const QString s = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += tok.upper ? s : s.toLower();
            break;
        }
        case DateToken::AP: {
            const QString s = t.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += tok.upper ? s : s.toLower();
            break;
        }
        }
    }
    return out;
}

QString Format(QDate value, const QString& pattern)
{
    // Midnight stands in for the missing time, so hour and minute tokens print zeros, or 12 on a
    // twelve-hour clock. An invalid date stays invalid and gives an empty text.
    return Format(QDateTime(value, QTime(0, 0)), pattern);
}

QString FormatNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatDecimal(detail::fromDouble15(value), standardNumberPattern(decimals));
}

QString FormatNumber(db::Currency value, int decimals)
{
    return formatCurrency(value, standardNumberPattern(decimals));
}

QString FormatDefault(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const detail::Decimal d = detail::fromDouble15(value);
    // Zero has no digits, so it must leave before the first digit is read below.
    if (d.isZero())
        return QStringLiteral("0");
    // Power of ten of the first digit: 1234.5 -> 3, 0.001 -> -3.
    const std::int64_t magnitude = d.exponent + static_cast<std::int64_t>(d.digits.size()) - 1;
    // Plain text covers 0.0001 up to just below 10^15, the most that 15 digits can fill; 0.00001
    // becomes "1E-05" and 10^15 becomes "1E+15".
    if (magnitude < 15 && magnitude >= -4)
        return QString::fromLatin1(detail::plainText(d));

    QString out = d.negative ? QStringLiteral("-") : QString();
    out += QChar(d.digits[0]);
    if (d.digits.size() > 1)
        out += u'.' + QString::fromLatin1(d.digits.substr(1));
    out += magnitude < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The sign is already written, so only the size follows, with at least two digits:
    // 123456789012345678 gives "1.23456789012346E+17".
    out += QString::number(magnitude < 0 ? -magnitude : magnitude).rightJustified(2, u'0');
    return out;
}

// The same text a date read from the database gives when joined to text.
QString FormatDefault(const QDateTime& value) { return db::DateTimeText(value); }

} // namespace text
