#include "SqlValues.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace services::sql {

namespace {

double finite(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("A number for SQL must be finite");
    return value;
}

} // namespace

QString Text(const QString& value) { return text::SqlQuoted(value); }

QString FreeText(const QString& value) { return Quoted(text::BackQuote(value)); }

QString Quoted(const QString& written)
{
    QString out;
    out.reserve(written.size() + 2);
    out += u'\'';
    out += written;
    out += u'\'';
    return out;
}

namespace {

// "<whole>.<cents>" of a number of hundredths, with its sign when it is not
// zero: the text Format gives for the pattern "0.00".
QString hundredths(bool negative, std::uint64_t cents)
{
    // Written backwards into a buffer of its own: one string made per
    // amount, and a save writes some two hundred.
    char16_t digits[32];
    char16_t* end = digits + std::size(digits);
    char16_t* at = end;
    *--at = char16_t(u'0' + cents % 10);
    *--at = char16_t(u'0' + cents / 10 % 10);
    *--at = u'.';
    std::uint64_t whole = cents / 100;
    do {
        *--at = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative && cents != 0) *--at = u'-';
    return QString(reinterpret_cast<const QChar*>(at), end - at);
}

} // namespace

// A save writes a few amounts into each of its many calls: the common
// cases are written straight, without reading the pattern each time, to
// the same text as Format with "0.00" (halves away from zero).
QString Money(double value)
{
    finite(value);
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return hundredths(value < 0, std::uint64_t(std::fabs(value)) * 100);
    return text::Format(value, QStringLiteral("0.00"));
}
QString Money(db::Currency value)
{
    const std::int64_t scaled = value.scaled();  // ten-thousandths
    const std::uint64_t magnitude = scaled < 0 ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    return hundredths(scaled < 0, magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0));
}

QString Whole(double value) { return text::Format(finite(value), QStringLiteral("0")); }
QString Whole(db::Currency value) { return text::Format(value, QStringLiteral("0")); }
QString Whole(int value) { return QString::number(value); }
QString Whole(long long value) { return QString::number(value); }

QString Number(double value) { return text::SqlNumber(value); }
QString Number(db::Currency value) { return text::SqlNumber(value); }

QString Join(const QStringList& values, std::initializer_list<int> tight)
{
    // Made at its full length at once: a call joins up to thirty values.
    qsizetype length = 2 * values.size();
    for (const QString& v : values) length += v.size();
    QString out;
    out.reserve(length);
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) {
            bool noBlank = false;
            for (int position : tight)
                noBlank = noBlank || position == i;
            out += noBlank ? QStringLiteral(",") : QStringLiteral(", ");
        }
        out += values[i];
    }
    return out;
}

QString Flag(bool value) { return value ? QStringLiteral("'1'") : QStringLiteral("'0'"); }

QString DateText(const QDate& value)
{
    return Quoted(value.isValid() ? text::Format(value, QStringLiteral("MM/dd/yyyy")) : QString());
}

QString DateString(const QDateTime& value)
{
    return value.isValid() ? text::Format(value, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString DateText(const QDateTime& value) { return Quoted(DateString(value)); }

} // namespace services::sql
