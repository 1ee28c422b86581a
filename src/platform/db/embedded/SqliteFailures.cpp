#include "SqliteFailures.h"

#include "EmbeddedBackend.h"
#include "EmbeddedServer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace db::embedded {
namespace {

// SQLite's words for a write refused name no file: the files this
// connection could open only for reading, " (the file billing.db of the
// data folder /x cannot be written)".
QString unwritableFiles(const FailedOn& on)
{
    QStringList files;
    for (const QString& name : QStringList{QStringLiteral("main")} + on.attached)
        if (sqlite3_db_readonly(on.db, name.toUtf8().constData()) == 1)
            files << QFileInfo(name == "main" ? catalogueFile(on.folder) : databaseFile(on.folder, name)).fileName();
    if (files.isEmpty()) return {};
    return QString(" (the %1 %2 of the data folder %3 cannot be written)")
        .arg(files.size() == 1 ? "file" : "files", files.join(", "), QDir::toNativeSeparators(on.folder));
}

// A table missing from a file emptied or cut short under the program is
// damage, to be restored from a backup; missing from a sound file that
// should hold it (the schema makes it), the file is a wrong one put in
// its place; missing from sound files that were never meant to hold it,
// it is the program's own fault, and a restore would only lose the
// day's receipts.  So the file is checked before the error says which:
// "(the file station.db is damaged: it is empty)" after SQLite's words.
std::pair<QString, Failure> missingTable(const MissingTable& missing, const QString& folder)
{
    const QString& database = missing.database;
    QStringList files;
    for (const QString& name : databaseNamesWithPrintBuffer())
        if (database.isEmpty() || name.compare(database, Qt::CaseInsensitive) == 0) files << databaseFile(folder, name);
    if (files.isEmpty()) return {{}, Failure::ProgramFault};
    files << catalogueFile(folder);
    for (const QString& file : files) {
        const QString why = fileDamage(file);
        if (!why.isEmpty())
            return {" (the file " + QFileInfo(file).fileName() + " is damaged: " + why + ")", Failure::Damaged};
    }
    const Failure kind = kindOfMissingTable(missing);
    if (kind == Failure::WrongFile)
        return {" (the file " + QFileInfo(databaseFile(folder, database)).fileName() + " lacks a table of its database)", kind};
    return {{}, kind};
}

} // namespace

Failure failureOfSqlite(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_FULL: return Failure::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return Failure::NotWritable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::Damaged;
    default: return Failure::Other;
    }
}

std::optional<MissingTable> missingTableOf(const QString& sqliteMessage)
{
    static const QRegularExpression named(R"(^no such table: (?:(\w+)\.)?(\w+))");
    const QRegularExpressionMatch m = named.match(sqliteMessage);
    if (!m.hasMatch()) return std::nullopt;
    return MissingTable{m.captured(1), m.captured(2)};
}

Failure kindOfMissingTable(const MissingTable& missing)
{
    return !missing.database.isEmpty() && schemaTables(missing.database).contains(missing.table, Qt::CaseInsensitive)
               ? Failure::WrongFile
               : Failure::ProgramFault;
}

[[noreturn]] void throwFailure(int rc, const QString& message, const FailedOn& on)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY && !on.heldHere.isEmpty())
        throw DbException(ErrorNumber::Timeout, kSource,
                          "The data is locked by another connection of this program: its open transaction holds "
                              + on.heldHere + ", which this statement needs, and cannot end while this one waits. ("
                              + message + ")");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw DbException(ErrorNumber::Timeout, kSource,
                          "Timeout expired: the data is locked by another connection that has not finished its "
                          "transaction. (" + message + ")",
                          Failure::InUse);
    if (const std::optional<MissingTable> missing = missingTableOf(message)) {
        const auto [found, kind] = missingTable(*missing, on.folder);
        throw DbException(208, kSource, message + found, kind);
    }
    if (primary == SQLITE_READONLY)
        throw DbException(ErrorNumber::GeneralError, kSource, message + unwritableFiles(on), failureOfSqlite(rc));
    long number = ErrorNumber::GeneralError;
    if (message.startsWith("no such column")) number = 207;
    else if (primary == SQLITE_CONSTRAINT) number = 2627;
    throw DbException(number, kSource, message, failureOfSqlite(rc));
}

void throwClosed()
{
    throw DbException(ErrorNumber::ObjectClosed, kSource, "Operation is not allowed when the object is closed.");
}

void throwMissingDatabaseFile(const QString& name, const QString& folder)
{
    throw DbException(4060, kSource,
                      QString("Cannot open database \"%1\" requested by the login. The login failed. (%2)")
                          .arg(name, QDir::toNativeSeparators(folder)));
}

void throwUnknownDatabase(const QString& name)
{
    throw DbException(911, kSource,
                      QString("Database '%1' does not exist. Make sure that the name is entered correctly.").arg(name));
}

void throwNotAProcedure(const QString& text)
{
    throw DbException(ErrorNumber::GeneralError, kSource, "Not a procedure name: " + text);
}

void throwProcedureNotFound(const QString& database, const QString& name)
{
    const QString shown = database.isEmpty() ? name : database + ".." + name;
    throw DbException(ErrorNumber::ProcedureNotFound, kSource, QString("Could not find stored procedure '%1'.").arg(shown));
}

void throwEndedTransaction()
{
    throw DbException(ErrorNumber::GeneralError, kSource,
                      QStringLiteral("The transaction was ended by an earlier error; nothing of it was committed."));
}

void throwUndoFailed(const DbException& why)
{
    throw DbException(Error{ErrorNumber::ConnectionLost, kSource,
                            "A failed procedure call could not be undone (" + why.Description()
                                + "); the connection was closed to release its locks.",
                            ConnectionLostState});
}

} // namespace db::embedded
