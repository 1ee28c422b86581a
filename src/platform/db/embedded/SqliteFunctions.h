#pragma once
// The T-SQL functions, the sum aggregate and the collation that the embedded
// server adds to every SQLite connection.

#include "../Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::embedded {

// What a statement's functions leave behind: an error raised by a procedure
// body, the informational messages it printed, whether it asked to end the
// body there (end_procedure, T-SQL's RETURN) and whether to leave out the
// body's next statement (skip_next_statement, T-SQL's IF ... ELSE).
struct CallContext {
    bool hasRaised = false;
    bool ended = false;
    bool skipNext = false;
    Error raised;
    std::vector<Error> messages;
    // A connection that lives long (the program's) keeps each server
    // function's body prepared, keyed by its text: a report calls a few
    // functions per row, thousands of times.  The connection finalizes them
    // (finalizeFunctionBodies) before it closes or changes its attached
    // files.  A short-lived connection leaves this off and keeps nothing it
    // would have to finalize.
    bool keepsFunctionBodies = false;
    QHash<QByteArray, sqlite3_stmt*> functionBodies;
    // The same, found by the database and name a call gives, as long as
    // the procedures stay as they were found: the books' check calls a
    // dozen functions per document, and finding each by its name (a key
    // built and lowered under the procedures' lock) and its statement by
    // its whole text cost more than a rule that finds nothing.
    struct KeptFunction {
        quint64 generation = 0;
        sqlite3_stmt* statement = nullptr;
    };
    QHash<QByteArray, KeptFunction> functionsByName;
};

void registerFunctions(sqlite3* db, CallContext* context);
void finalizeFunctionBodies(CallContext& context);

// The stored form of a date and time: text that sorts as the date does.
QString storedDate(const QDateTime& value);
// The same of a wall-clock time in milliseconds since the epoch, written in
// the 23 bytes at `text`; false (nothing written) outside the years 1000 to
// 9999.
bool storedWallClock(qint64 ms, char* text);

} // namespace db::embedded
