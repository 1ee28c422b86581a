#pragma once
// The key of a running program on the server.  A table that a report's
// procedure empties and fills before the report reads it holds rows keyed by
// it, so that two terminals preparing the same report at once each print
// their own rows.  The key is the connection's application name, which the
// server answers as APP_NAME(): a connection string may name it
// ("Application Name=..." or "APP=..."); otherwise every connection the
// program opens carries the program's own key, made once per run, so the
// report reads what its preparation left on any connection of the program.

#include <QString>

namespace db {

class ConnectionString;

// This run's own key: the machine, the process and a random part, so that
// two programs never share one, also on one machine.
QString RunKey();

// The key that a connection opened with this connection string carries.
QString ProgramKey(const ConnectionString& connectionString);

// An ODBC connection string that names the key as its application name
// (unchanged when it already names one).
QString WithProgramKey(const QString& connectionString);

} // namespace db
