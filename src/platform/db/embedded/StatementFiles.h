#pragma once
// The database files a statement reads and writes, so that a connection
// takes their locks before it needs them and knows, when a lock is refused,
// which file it waited for.  Internal to the embedded server.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db::embedded {

// The database files a statement takes locks on, one bit per file, as
// SQLite names them in the statement ("main" is the catalogue file).  They
// are read from the statement itself as it is prepared (see the backend's
// authorize): a lock SQLite cannot get does not say which file it was.
using FileMask = uint32_t;

// The files by their bit: "main", the print buffer's, then the databases.
const QList<QByteArray>& fileNames();
// The bit of a file as SQLite names it in a statement; 0 for "temp".
FileMask fileBit(const char* schema);

struct StatementFiles {
    FileMask writes = 0;
    FileMask reads = 0;
    bool commits = false;  // COMMIT, or the RELEASE that ends a transaction
};

// Whether the statement can end a transaction (COMMIT, END, RELEASE).
bool isEndOfTransaction(const char* sql);

// The tables a procedure body writes.
QStringList writtenTables(const QString& body);

} // namespace db::embedded
