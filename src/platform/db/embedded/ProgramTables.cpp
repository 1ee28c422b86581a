#include "ProgramTables.h"

namespace db::embedded {
namespace {

// What the program gave: empty until it does.
ProgramTables& given()
{
    static ProgramTables tables;
    return tables;
}

} // namespace

void setProgramTables(ProgramTables tables) { given() = std::move(tables); }

const ProgramTables& programTables() { return given(); }

} // namespace db::embedded
