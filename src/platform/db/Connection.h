#pragma once
// The program's database connection, shaped after the one the screens were
// written against: SQL text in, recordsets out, explicit transactions, and an
// Errors collection holding the last statement's informational messages.
//
// A connection outlives the server link it stands on.  When the link is lost
// (an error of the connection class, "08...") or a rollback fails, the back
// end is closed at once, which drops whatever the server still held for it,
// and a new one is opened at the next use outside a transaction.  A
// transaction never continues on a new link: until it is rolled back, its
// statements and its commit fail as lost.
#include "Call.h"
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
    // Runs a procedure call; its text is written only for a statement hook
    // that reads it (the back end binds its values).
    long Execute(const Call& call);
    // Runs SQL text and reads its last result set whole (a client-side cursor).
    Recordset OpenRecordset(const QString& sql, LockType lock = LockType::ReadOnly);

    // Begins on a new link when the old one turns out lost: nothing had been
    // done on it yet.
    void BeginTrans();
    // A commit on a link that was lost during the transaction fails without
    // asking the server, whatever the driver would answer.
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

    ObjectState State() const { return m_backend || m_reopen ? ObjectState::Open : ObjectState::Closed; }
    void Close();

    // True when the link was lost (or dropped after a failed rollback) and
    // not opened again yet.
    bool Lost() const;
    // Opens a new link now when the old one was lost; throws a DbException
    // that IsServerUnreachable recognises when the server cannot be reached.
    // Not allowed inside a transaction.
    void Reopen();

    // Errors and messages of the last statement (cleared at every statement).
    const db::Errors& Errors() const { return m_errors; }

    int id() const { return m_id; }

    // Used by Command and updatable recordsets.
    ExecResult run(const QString& sql);
    ExecResult run(const Call& call);
    ExecResult runProcedure(const QString& name, std::vector<Parameter>& params, const QString& description);

private:
    Connection(QString connectionString, std::unique_ptr<Backend> backend, int connectionTimeout);
    Backend& backend();
    ExecResult dispatch(const QString& text, const std::function<ExecResult()>& work);
    ExecResult dispatch(const QString& text, bool inTransaction, const std::function<ExecResult()>& work);
    void beginOnce();
    void dropBackend();
    void reopen();

    QString m_connectionString;
    std::unique_ptr<Backend> m_backend;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
    bool m_inTransaction = false;
    bool m_reopen = false;        // the back end was dropped: open a new one at next use
    QString m_defaultDatabase;    // of the dropped back end, for the new one
    db::Errors m_errors;
    int m_id = 0;
};

} // namespace db
