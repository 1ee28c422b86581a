#include "SqlValues.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"

#include <cmath>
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

QString Money(double value) { return text::Format(finite(value), QStringLiteral("0.00")); }
QString Money(db::Currency value) { return text::Format(value, QStringLiteral("0.00")); }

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

QString DateText(const QDateTime& value)
{
    return Quoted(value.isValid() ? text::Format(value, QStringLiteral("MM/dd/yyyy")) : QString());
}

} // namespace services::sql
