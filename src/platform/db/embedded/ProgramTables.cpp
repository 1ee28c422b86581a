#include "ProgramTables.h"

namespace db::embedded {
namespace {

// What the program gave: empty until it does.
ProgramTables& given()
{
    static ProgramTables tables;
    return tables;
}

QStringList& givenDatabases()
{
    static QStringList databases;
    return databases;
}

} // namespace

void setProgramDatabases(QStringList databases) { givenDatabases() = std::move(databases); }

const QStringList& programDatabases() { return givenDatabases(); }

void setProgramTables(ProgramTables tables) { given() = std::move(tables); }

const ProgramTables& programTables() { return given(); }

} // namespace db::embedded
