#pragma once
// The two back ends behind a Connection: the embedded server and ODBC.
// Nothing outside src/platform/db uses this interface directly.

#include "Call.h"
#include "Error.h"
#include "Result.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {

class Backend {
public:
    virtual ~Backend() = default;
    // Runs SQL text (one or more statements); throws DbException on failure.
    virtual ExecResult execute(const QString& sql) = 0;
    // Runs a stored procedure with typed parameters; output and return-value
    // parameters are filled in place.
    virtual ExecResult callProcedure(const QString& name, std::vector<Parameter>& params) = 0;
    // Runs a call the program wrote; a back end that cannot bind its values
    // itself sends its text.
    virtual ExecResult executeCall(const Call& call) { return execute(call.text()); }
    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void setDefaultDatabase(const QString& name) = 0;
    virtual QString defaultDatabase() const = 0;
    virtual void setCommandTimeout(int seconds) = 0;
    virtual void close() = 0;
    // False once the back end has closed itself (a connection that could not
    // be left in a known state); the Connection then opens a new one.
    virtual bool isOpen() const = 0;
    // The caller met this failure on this connection, whether the back end
    // raised it or not (a statement refused before it was sent): a back end
    // that keeps closed connections for reuse keeps none such, but for the
    // refusal of a server's procedure that it raised itself.
    virtual void failureSeen(const Error&) {}
};

// Opens the back end that a connection string names (see ConnectionString.h).
std::unique_ptr<Backend> openBackend(const QString& connectionString, int connectionTimeoutSeconds);

} // namespace db
