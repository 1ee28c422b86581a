#pragma once
// The T-SQL functions, the sum aggregate and the collation that the embedded
// server adds to every SQLite connection.

#include "../Error.h"

#include <QDateTime>

#include <vector>

struct sqlite3;

namespace db::embedded {

// What a statement's functions leave behind: an error raised by a procedure
// body and the informational messages it printed.
struct CallContext {
    bool hasRaised = false;
    Error raised;
    std::vector<Error> messages;
};

void registerFunctions(sqlite3* db, CallContext* context);

// The stored form of a date and time: text that sorts as the date does.
QString storedDate(const QDateTime& value);

} // namespace db::embedded
