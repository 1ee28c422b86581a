#pragma once
// The key of a running program on the server.  A table that a report's
// procedure empties and fills before the report reads it holds rows keyed by
// it, so that two terminals preparing the same report at once each print
// their own rows.  The key is the connection's application name, which the
// server answers as APP_NAME(): the program's own key, made once per run,
// which every connection the program opens carries, so the report reads what
// its preparation left on any connection of the program.  A name that the
// connection string configures ("Application Name=..." or "APP=...") leads
// the key; it never replaces the run's own part, since terminals usually
// share one connection string.

#include <QString>

namespace db {

class ConnectionString;

// This run's own key: the machine, the process and a random part, so that
// two programs never share one, also on one machine.
QString RunKey();

// The key that a connection opened with this connection string carries.
QString ProgramKey(const ConnectionString& connectionString);

// An ODBC connection string that names the key as its application name, in
// place of any name it configured.
QString WithProgramKey(const QString& connectionString);

} // namespace db
