/*
 * Splits a connection string into a map with lower-case keys and tells from those keys whether it
 * means the embedded server.
 */
#include "ConnectionString.h"

#include <QStringList>

namespace db {

ConnectionString ConnectionString::parse(const QString& text)
{
    ConnectionString cs;
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        const int eq = int(part.indexOf('='));
        // A part without '=' or with nothing before it is skipped silently. Only the first '='
        // divides, so "a=b=c" gives key "a" the value "b=c".
        if (eq <= 0) continue;
        cs.m_values.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
    }
    return cs;
}

QString ConnectionString::value(const QString& key, const QString& fallback) const
{
    return m_values.value(key.toLower(), fallback);
}

bool ConnectionString::has(const QString& key) const { return m_values.contains(key.toLower()); }

bool ConnectionString::isEmbedded() const
{
    // A driver or DSN decides first, even beside "Provider=Embedded".
    if (has("driver") || has("dsn")) return false;
    return !has("provider") || value("provider").compare("Embedded", Qt::CaseInsensitive) == 0;
}

QString ConnectionString::embedded(const QString& dataFolder)
{
    return "Provider=Embedded;Data Source=" + dataFolder;
}

} // namespace db
