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
//
// EmbeddedBackend.cpp holds the connection itself: its opening and the
// databases attached, the statements and procedure bodies it runs, its
// transactions and their commit across the files.  Beside it: how the
// program's texts are translated once (Translations, CallParsing), the
// values bound and read back (StatementValues), the files a statement
// touches and what the program's connections hold (StatementFiles), and how
// a failure is worded (SqliteFailures).

#include "../Backend.h"
#include "../ProgramKey.h"
#include "SqliteFailures.h"  // the failures the server's start reads too

#include <memory>

namespace db::embedded {

// programKey: what APP_NAME() answers on the connection.  With `pooling`,
// a connection the program closed cleanly on the same folder, time-out and
// program key is taken again, with the statements it has prepared, and this
// one is kept when it closes so (see ConnectionPool in the .cpp); without,
// the connection is new and closes for good.
std::unique_ptr<Backend> openEmbeddedBackend(const QString& dataFolder, int busyTimeoutMs,
                                             const QString& programKey = RunKey(), bool pooling = true);

// The connections kept for the next Open of the folder.
int keptConnections(const QString& dataFolder);

// The data folder's catalogue: the small file every connection opens as its
// main database before attaching the hospital's databases to it.
QString catalogueFile(const QString& dataFolder);
// The file of a database (or of the print buffer) in the data folder.
QString databaseFile(const QString& dataFolder, const QString& name);

} // namespace db::embedded
