#pragma once
// The embedded server's side of a connection: one SQLite connection with the
// hospital's databases attached by name.
//
// The databases are kept in SQLite's rollback-journal mode, not WAL: a receipt's
// save writes to several databases (billing, INVENTORY, station ...) and only
// with a rollback journal, and a real file as the main database (the data
// folder's catalogue, see catalogueFile), does SQLite commit a transaction
// across attached files atomically through its super-journal, so a crash
// during commit never keeps half a receipt.  The price is that a connection's
// open write transaction blocks other writers: another terminal waits its turn
// for up to the busy time-out, with the hourglass shown (see LockWait.h);
// the terminals' transactions take their turns first come, first served (see
// WriterTurns.h), so that one saving back to back lets the others in.  A transaction takes its write locks
// when it begins, where it can wait for them; SQLite would refuse, without
// waiting, a lock asked for by a transaction that has read already.  A wait
// on another connection of this same program could only end by the
// time-out, so it fails at once.
//
// The print buffer's table lives in a file of its own, attached beside the
// databases and never flushed to disk (see printBufferFile).

#include "../Backend.h"
#include "../ProgramKey.h"

#include <memory>
#include <optional>

namespace db::embedded {

// programKey: what APP_NAME() answers on the connection.
std::unique_ptr<Backend> openEmbeddedBackend(const QString& dataFolder, int busyTimeoutMs,
                                             const QString& programKey = RunKey());

// The data folder's catalogue: the small file every connection opens as its
// main database before attaching the hospital's databases to it.
QString catalogueFile(const QString& dataFolder);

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

} // namespace db::embedded
