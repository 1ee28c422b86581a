#pragma once
// The embedded server's stored procedures: one file per procedure in
// server/procedures/, named "<database>.<procedure>.sql", holding SQLite
// statements with positional parameters ?1, ?2 ... in the order of the call's
// arguments (a missing argument is Null).  The result of a call is the last
// SELECT that returns columns (where several return rows, the last of them:
// a body may answer each of its modes in a shape of its own); "SELECT raise_error(number, text) WHERE ..."
// fails the call, "SELECT print_message(text)" adds an informational message,
// "SELECT end_procedure() WHERE ..." leaves the rest of the body unrun.
// Output parameters of a command are read from the last row of the result,
// by column name (without the @) or else by position.  A body that is one
// "EXEC <procedure> <arguments>" of another procedure of its database is an
// entry point to it: that body runs with those arguments, which may be the
// entry point's own ?1, ?2 ... or values.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace db::embedded {

struct Procedure {
    Procedure() = default;
    Procedure(QString database, QString name, QString body);
    QString database;  // canonical database name
    QString name;
    QString body;
    // Worked out once, as a body is run again and again: its text as SQLite
    // reads it, and whether it is more than one statement, which a call then
    // runs all or nothing.
    QByteArray utf8;
    bool severalStatements = false;
};

// Finds a procedure by database and name in any case.  A call that names no
// database looks in the default database first, then in any database.
const Procedure* findProcedure(const QString& database, const QString& name, const QString& defaultDatabase);

// Adds or replaces a procedure in this process only (tests define the
// bodies they need beside the server's own).
void defineProcedure(const QString& database, const QString& name, const QString& body);

// Forgets loaded procedures, so edited files are read again (tests).
void reloadProcedures();

// Changes whenever procedures are loaded, defined or forgotten: a procedure
// that findProcedure answered may be kept and used again as long as this
// stays the same.
quint64 proceduresGeneration();

} // namespace db::embedded
