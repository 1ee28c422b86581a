#pragma once
// The raw SQLite side of a benchmark: runs one statement with its bound
// texts and reads every column of every row, as the program's recordsets do.
// A statement is prepared once per connection and kept, as the embedded
// server keeps its own, so that the two sides are timed doing the same work.
#include <sqlite3.h>

#include <map>
#include <string>
#include <utility>

inline sqlite3_stmt* preparedRaw(sqlite3* db, const char* sql)
{
    static std::map<std::pair<sqlite3*, std::string>, sqlite3_stmt*> kept;
    auto& st = kept[{db, sql}];
    if (!st) sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    return st;
}

// Binds `bound` to every parameter from 1 to `count`.
inline long readAllRaw(sqlite3* db, const char* sql, const char* const* bound, int count)
{
    sqlite3_stmt* st = preparedRaw(db, sql);
    if (!st) return 0;
    for (int k = 0; k < count; ++k) sqlite3_bind_text(st, k + 1, bound[k], -1, SQLITE_TRANSIENT);
    long n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(st);
        for (int f = 0; f < columns; ++f) sqlite3_column_text(st, f);
        ++n;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return n;
}

inline long readAllRaw(sqlite3* db, const char* sql, const char* bound) { return readAllRaw(db, sql, &bound, 1); }
