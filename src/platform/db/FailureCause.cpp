#include "FailureCause.h"

#include <QRegularExpression>

namespace db {

QString FailureCause(const QString& errorText)
{
    // The texts are SQLite's for the embedded server (SQLITE_FULL,
    // SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_CORRUPT, SQLITE_NOTADB, and a
    // file cut short or emptied whose tables are gone); SQL Server's own
    // words for a full database or log too.
    const QString t = errorText;
    auto has = [&](const char* words) { return t.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (has("database or disk is full") || has("disk is full") || has("No space left on device")
        || has("because the 'PRIMARY' filegroup is full") || has("transaction log for database"))
        return "Cause: the disk holding the data is full. Ask the administrator to free space on it.";
    if (has("readonly database") || has("read-only") || has("unable to open database file")
        || has("Permission denied"))
        return "Cause: a data file cannot be written (read-only, or no permission on the data folder). Ask the "
               "administrator to make the data folder writable.";
    static const QRegularExpression missingTable(R"(no such table: (\w+)\.)", QRegularExpression::CaseInsensitiveOption);
    if (const auto m = missingTable.match(t); m.hasMatch())
        return "Cause: the database file of " + m.captured(1)
               + " is missing tables (emptied or cut short). Ask the administrator to restore it from a backup.";
    if (has("database disk image is malformed") || has("file is not a database") || has("no such table"))
        return "Cause: a database file is damaged. Ask the administrator to restore it from a backup.";
    return {};
}

QString WithFailureCause(const QString& message, const QString& errorText)
{
    const QString cause = FailureCause(errorText);
    return cause.isEmpty() ? message : message + "\n" + cause;
}

} // namespace db
