#pragma once
// The raw SQLite side of a benchmark: runs one statement with one bound text
// and reads every column of every row, as the program's recordsets do.
#include <sqlite3.h>

inline long readAllRaw(sqlite3* db, const char* sql, const char* bound)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, bound, -1, SQLITE_TRANSIENT);
    long n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(st);
        for (int f = 0; f < columns; ++f) sqlite3_column_text(st, f);
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}
