#pragma once
// What the program above the platform tells the embedded server of its own
// databases and of the tables it treats apart: the platform knows no
// patients, codes or receipts.
// Given once at start-up, before a data folder is opened (the program's
// registrations give it, and so do the tests' and benchmarks' mains);
// until then the server knows no database, no file gets a cache of its own
// and the print buffer's file holds no table the program names.

#include <QString>
#include <QStringList>

namespace db::embedded {

// The program's databases, one file each, in the order a connection
// attaches them.
void setProgramDatabases(QStringList databases);
const QStringList& programDatabases();

struct ProgramTables {
    // The databases the cashier's work looks up and seldom writes: their
    // pages stay with the connection in a large cache.
    QStringList lookedUp;
    // Of those, the ones read where the system keeps the file (a memory
    // map), without a read call and a copy for each page.
    QStringList mapped;
    // The print buffer's table, as the program's statements name it
    // (database and table): kept in the print buffer's file.
    QString printBufferDatabase;
    QString printBufferTable;
};

void setProgramTables(ProgramTables tables);
const ProgramTables& programTables();

} // namespace db::embedded
