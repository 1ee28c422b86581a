#pragma once
// The cashier's databases and tables that the embedded server treats apart,
// given to it before a data folder is opened: the platform knows no
// patients, codes or receipts.  The program's registrations give them, and
// so do the mains of the tests and benchmarks that open a folder without
// the program.  Written in this header alone, so that a program that links
// only the platform's database library gives the same.

#include "platform/db/embedded/ProgramTables.h"

namespace services {

inline void registerServerTables()
{
    // The hospital server's databases, in the order they are attached.
    db::embedded::setProgramDatabases({"billing", "BUILD_FILE", "PASSWORD", "patient_Data", "station", "INVENTORY",
                                       "accounting"});
    db::embedded::setProgramTables({
        // Looked up at every key the cashier types, and seldom written: a
        // hospital's patients are more than SQLite's default cache of 2 MB
        // holds, and the search of a common last name would read most of
        // its pages from the file again at every key.  Not the receipts'
        // and stock card's files: the other connection writes them at every
        // save, which empties this connection's cache of them, and with a
        // large cache there every posting grew slower as the folder's
        // history grew.
        .lookedUp = {"patient_Data", "BUILD_FILE"},
        // The first search of a common last name reads a patient's row here
        // and there all over the patients' file.
        .mapped = {"patient_Data"},
        // The receipt print buffer, BILLING..tbCashDumpOR.
        .printBufferDatabase = "billing",
        .printBufferTable = "tbCashDumpOR",
    });
}

} // namespace services
