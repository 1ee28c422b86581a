#pragma once
// The values a statement is bound and the values its rows read back: the
// program's types (money, dates, bits) on one side, SQLite's on the other.
// Internal to the embedded server's connection.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace db::embedded {

// How a result column's values read back, by its declared type; found once
// per statement, not for every value.
struct ColumnKind {
    bool declared = false;
    bool money = false;
    bool isDate = false;
    bool isBit = false;
};

ColumnKind kindOfColumn(sqlite3_stmt* st, int col);

// The value of a column of the row the statement stands on.  `previous`:
// the text last read in this column, shared by a value that repeats it.
QVariant columnValue(sqlite3_stmt* st, int col, const ColumnKind& kind, QString& previous);

// The arguments' texts as SQLite reads them, made once for a whole script.
using BoundTexts = std::vector<std::optional<QByteArray>>;

// Binds the arguments by position, a missing one as Null; `texts` must
// outlive the statement's run.
void bindArguments(sqlite3_stmt* st, const std::vector<QVariant>& args, BoundTexts& texts);

} // namespace db::embedded
