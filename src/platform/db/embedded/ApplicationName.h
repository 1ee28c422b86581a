#pragma once
// APP_NAME() on the embedded server: the key of the program that opened the
// connection (see ProgramKey.h), fixed for the connection's life.  The
// report procedures key their work rows by it and the reports read theirs.

#include <QString>

struct sqlite3;

namespace db::embedded {

void registerApplicationName(sqlite3* db, const QString& key);

} // namespace db::embedded
