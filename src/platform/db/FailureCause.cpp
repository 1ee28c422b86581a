#include "FailureCause.h"

#include <QRegularExpression>

namespace db {

Failure FailureOf(const QString& errorText)
{
    // The texts are SQLite's for the embedded server (SQLITE_FULL,
    // SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_BUSY, SQLITE_CORRUPT,
    // SQLITE_NOTADB), the system's for a file the program writes itself, and
    // SQL Server's own words for a full database or log.
    const QString& t = errorText;
    auto has = [&](const char* words) { return t.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (has("database or disk is full") || has("disk is full") || has("No space left on device")
        || has("because the 'PRIMARY' filegroup is full") || has("transaction log for database"))
        return Failure::DiskFull;
    // Before the others: the file check's finding names the damage, whatever
    // SQLite said when it met it.
    if (has("database disk image is malformed") || has("file is not a database") || has("is damaged"))
        return Failure::Damaged;
    if (has("readonly database") || has("read-only") || has("unable to open database file")
        || has("Permission denied"))
        return Failure::NotWritable;
    if (has("database is locked") || has("database table is locked") || has("locked by another"))
        return Failure::InUse;
    if (has("no such table")) return Failure::ProgramFault;
    return Failure::Other;
}

QString FailureCause(const QString& errorText)
{
    switch (FailureOf(errorText)) {
    case Failure::DiskFull:
        return "Cause: the disk holding the data is full. Ask the administrator to free space on it.";
    case Failure::NotWritable:
        return "Cause: a data file cannot be written (read-only, or no permission on the data folder). Ask the "
               "administrator to make the data folder writable.";
    case Failure::Damaged: {
        static const QRegularExpression missingTable(R"(no such table: (\w+)\.)",
                                                     QRegularExpression::CaseInsensitiveOption);
        if (const auto m = missingTable.match(errorText); m.hasMatch())
            return "Cause: the database file of " + m.captured(1)
                   + " is missing tables (emptied or cut short). Ask the administrator to restore it from a backup.";
        return "Cause: a database file is damaged. Ask the administrator to restore it from a backup.";
    }
    case Failure::ProgramFault:
        return "Cause: the program asked for a table that the database files, which are sound, do not have: a "
               "fault of the program, not of the data. Do not restore the data from a backup; report the message "
               "to the program's supplier.";
    case Failure::InUse:  // another terminal's lock: the message says so itself
    case Failure::Other: break;
    }
    return {};
}

QString WithFailureCause(const QString& message, const QString& errorText)
{
    const QString cause = FailureCause(errorText);
    return cause.isEmpty() ? message : message + "\n" + cause;
}

} // namespace db
