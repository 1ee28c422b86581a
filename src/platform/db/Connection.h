#pragma once
// The program's database connection, shaped after the one the screens were
// written against: SQL text in, recordsets out, explicit transactions, and an
// Errors collection holding the last statement's informational messages.

#include "Error.h"
#include "Recordset.h"
#include "Result.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Backend;
class Connection;
using ConnectionPtr = std::shared_ptr<Connection>;

enum class ObjectState { Closed = 0, Open = 1 };

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Opens a connection; throws DbException when it cannot.
    static ConnectionPtr Open(const QString& connectionString, int connectionTimeoutSeconds = 15);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL text; answers the records affected (-1 when none were written).
    long Execute(const QString& sql);
    // Runs SQL text and reads its last result set whole (a client-side cursor).
    Recordset OpenRecordset(const QString& sql, LockType lock = LockType::ReadOnly);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return m_inTransaction; }

    QString DefaultDatabase() const;
    void SetDefaultDatabase(const QString& name);
    const QString& ConnectionString() const { return m_connectionString; }
    int ConnectionTimeout() const { return m_connectionTimeout; }
    void SetConnectionTimeout(int seconds) { m_connectionTimeout = seconds; }
    int CommandTimeout() const { return m_commandTimeout; }
    void SetCommandTimeout(int seconds);

    ObjectState State() const { return m_backend ? ObjectState::Open : ObjectState::Closed; }
    void Close();

    // Errors and messages of the last statement (cleared at every statement).
    const db::Errors& Errors() const { return m_errors; }

    int id() const { return m_id; }

    // Used by Command and updatable recordsets.
    ExecResult run(const QString& sql);
    ExecResult runProcedure(const QString& name, std::vector<Parameter>& params, const QString& description);

private:
    Connection(QString connectionString, std::unique_ptr<Backend> backend, int connectionTimeout);
    Backend& backend();
    ExecResult dispatch(const QString& text, const std::function<ExecResult()>& work);
    ExecResult dispatch(const QString& text, bool inTransaction, const std::function<ExecResult()>& work);

    QString m_connectionString;
    std::unique_ptr<Backend> m_backend;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
    bool m_inTransaction = false;
    db::Errors m_errors;
    int m_id = 0;
};

} // namespace db
