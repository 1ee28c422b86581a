#pragma once
// The embedded server: SQLite files in a data folder, one per database of the
// hospital's server, attached under the database names.  This header holds
// what the rest of the program may know of it: where its scripts live, how a
// data folder is created, and the clock tests may set.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace db::embedded {

// The databases of the hospital's server, in the order they are attached.
const QStringList& databaseNames();

// The print buffer's file: the receipt print buffer (BILLING..tbCashDumpOR)
// lives in a file of its own, attached under this name beside the
// databases and never flushed to disk.  Its rows are only the copy of a
// stored receipt that the receipt report prints; losing them in a crash
// costs a reprint, which rebuilds them from the stored lines.  Kept apart,
// the buffer's writes after a save take neither the billing file's write
// lock nor a disk flush, so a save is one durable commit.
const QString& printBufferFile();

// The attached name a table of `database` is found under: the print
// buffer's file for the buffer's tables, else the database itself.
QString attachedNameOf(const QString& database, const QString& table);

// Folder holding schema/, procedures/ and demo/: $CASHIER_SERVER_DIR, else
// "server" beside the program, else the source tree's server folder.
QString serverScriptsFolder();

// Creates the databases of a data folder from the schema scripts, then runs
// the given data scripts (T-SQL through a connection, so "billing..tbX" and
// "12/31/2026" read as the program writes them).  Existing files are replaced.
void createServer(const QString& dataFolder, const QStringList& dataScripts = {});

// Creates the print buffer's file of a data folder that has none yet.
void ensurePrintBuffer(const QString& dataFolder);

// Makes sure the data folder holds the demo hospital built from the current
// scripts; rebuilds it when the schema or demo scripts changed since.
// Answers true when it (re)built the folder.
bool ensureDemoServer(const QString& dataFolder);

// The server clock behind GETDATE(); tests replace it.  Passing an empty
// function restores the system clock.
void setServerClock(std::function<QDateTime()> clock);
QDateTime serverNow();

} // namespace db::embedded
