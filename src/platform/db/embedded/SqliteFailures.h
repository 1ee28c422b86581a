#pragma once
// SQLite's result codes and words, as the program's failures: the kind a
// failure is of (FailureCause's table tells what to do of each) and the
// error number the program's statements are known to fail with; and the
// refusals of the embedded server's connection itself, in the numbers and
// words a server gives them.

#include "../Error.h"

#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;

namespace db::embedded {

// The source of every error the embedded server raises.
inline const QString kSource = QStringLiteral("Embedded SQL Server");

// What a SQLite result code says went wrong (SQLITE_FULL, SQLITE_READONLY,
// SQLITE_BUSY, SQLITE_CORRUPT ...), for every place of the embedded server
// that meets one.
Failure failureOfSqlite(int rc);

// A statement that failed for want of a table, read from SQLite's words
// ("no such table: billing.tbX") here alone.  The database is empty where
// the statement named none.
struct MissingTable {
    QString database;
    QString table;
};
std::optional<MissingTable> missingTableOf(const QString& sqliteMessage);

// The kind of a table missing from files that are sound: a wrong file in
// its database's place when the schema makes the table there, else the
// program's fault (no file is meant to have it).
Failure kindOfMissingTable(const MissingTable& missing);

// A connection whose statement failed, for the words of its failure:
// its files (every one attached, "main" left out) in the data folder, and
// what another connection of this same program holds that the statement
// waited for ("database 'billing'"; empty when the lock met was another
// program's).
struct FailedOn {
    sqlite3* db;
    QString folder;
    QStringList attached;
    QString heldHere;
};

// A statement's failure with SQLite's code `rc` and words `message`: a
// lock as a time-out (one of this program's own said so), a missing table, a file that cannot be written or a
// broken constraint with the numbers the program knows them by, and the
// words naming the file the failure is of.
[[noreturn]] void throwFailure(int rc, const QString& message, const FailedOn& on);

// The connection's own refusals.
// An operation on a closed connection.
[[noreturn]] void throwClosed();
// A database of the hospital's whose file is not in the data folder.
[[noreturn]] void throwMissingDatabaseFile(const QString& name, const QString& folder);
// A default database the server does not have.
[[noreturn]] void throwUnknownDatabase(const QString& name);
// A command given as a procedure that names none.
[[noreturn]] void throwNotAProcedure(const QString& text);
// A call of a procedure the server does not have (`database` empty when
// the call names none).
[[noreturn]] void throwProcedureNotFound(const QString& database, const QString& name);
// A write or commit after a failure ended the caller's transaction.
[[noreturn]] void throwEndedTransaction();
// A failed call that could not be undone (`why`), whose connection was
// closed to release its locks.
[[noreturn]] void throwUndoFailed(const DbException& why);

} // namespace db::embedded
