#include "SqlText.h"

#include "Decimal.h"

#include <cmath>
#include <stdexcept>

namespace text {

QString BackQuote(const QString& text)
{
    QString out = text;
    return out.replace(u'\'', u'`');
}

QString SqlSafe(const QString& text)
{
    // Most texts have no apostrophe: they are shared as they are.
    if (!text.contains(u'\'')) return text;
    QString out = text;
    return out.replace(u'\'', QStringLiteral("''"));
}

// Written into one string made at its full length: a receipt's save quotes
// some thirty values a line.
QString SqlQuoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    AppendSqlQuoted(out, text);
    return out;
}

void AppendSqlQuoted(QString& out, QStringView text)
{
    out += u'\'';
    if (!text.contains(u'\'')) {
        out += text;
    } else {
        for (const QChar c : text) {
            out += c;
            if (c == u'\'') out += c;
        }
    }
    out += u'\'';
}

QString SqlNumber(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("A number for SQL must be finite");
    return QString::fromLatin1(detail::plainText(detail::fromDouble15(value)));
}

QString SqlNumber(db::Currency value)
{
    return value.toString();
}

} // namespace text
