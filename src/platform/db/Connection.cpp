/*
 * Runs statements, calls and transactions on one back end and replaces that back end when its link
 * is lost. Each statement passes through dispatch, which obtains an open back end, lets the
 * statement hook wrap the work and collects errors and messages. A lost link drops the back end,
 * and the next use opens a new one with the same command time-out and default database. An open
 * transaction blocks that reopening, because its earlier statements died with the old link; the
 * caller must roll back before the connection can be used again.
 */
#include "Connection.h"

#include "Backend.h"
#include "Interceptor.h"

#include <QRegularExpression>
#include <atomic>

namespace db {
namespace {
// Atomic, so connections opened on different threads get different ids. An id belongs to the
// Connection and survives a change of back end.
std::atomic<int> g_nextId{1};
const QString kSource = QStringLiteral("Connection");

DbException lostError(const QString& description)
{
    return DbException(Error{ErrorNumber::ConnectionLost, kSource, description, ConnectionLostState});
}

const QString kTransactionLost =
    QStringLiteral("The connection to the server was lost during the transaction; nothing of it was committed.");
}

ConnectionPtr Connection::Open(const QString& connectionString, int connectionTimeoutSeconds)
{
    auto backend = openBackend(connectionString, connectionTimeoutSeconds);
    return ConnectionPtr(new Connection(connectionString, std::move(backend), connectionTimeoutSeconds));
}

Connection::Connection(QString connectionString, std::unique_ptr<Backend> backend, int connectionTimeout)
    : m_connectionString(std::move(connectionString)), m_backend(std::move(backend)),
      m_connectionTimeout(connectionTimeout), m_id(g_nextId++)
{
    // Statements wait no longer than the command time-out from the start, not
    // only after a screen sets one.
    if (m_backend) m_backend->setCommandTimeout(m_commandTimeout);
}

Connection::~Connection()
{
    // Closing can throw, and an exception leaving a destructor would end the program.
    try {
        Close();
    } catch (...) {
    }
}

Backend& Connection::backend()
{
    // A back end that closed itself is treated like a lost link. After a deliberate Close,
    // m_reopen is false and the call is refused instead of reconnecting.
    if (m_backend && !m_backend->isOpen()) dropBackend();
    if (m_backend) return *m_backend;
    if (!m_reopen)
        throw DbException(ErrorNumber::ObjectClosed, kSource, "Operation is not allowed when the object is closed.");
    // The transaction died with the link; running its remaining statements
    // on a new one would store part of it.
    if (m_inTransaction) throw lostError(kTransactionLost);
    reopen();
    return *m_backend;
}

void Connection::dropBackend()
{
    if (m_backend) {
        // Read before the back end is destroyed, so that reopen can select the same database on
        // the new link.
        m_defaultDatabase = m_backend->defaultDatabase();
        try {
            m_backend->close();
        } catch (...) {
        }
        m_backend.reset();
    }
    m_reopen = true;
}

void Connection::reopen()
{
    // The new back end stays local until its time-out and database are set. If either step throws,
    // m_reopen remains true and the next use starts again with a fresh link.
    std::unique_ptr<Backend> fresh;
    try {
        fresh = openBackend(m_connectionString, m_connectionTimeout);
    } catch (const DbException& e) {
        Error unreachable = e.error();
        // Marks a failed opening apart from a link lost in mid-statement: BeginTrans retries the
        // second but not the first.
        unreachable.SQLState = ServerUnreachableState;
        throw DbException(unreachable);
    }
    fresh->setCommandTimeout(m_commandTimeout);
    if (!m_defaultDatabase.isEmpty()) fresh->setDefaultDatabase(m_defaultDatabase);
    m_backend = std::move(fresh);
    m_reopen = false;
}

bool Connection::Lost() const { return m_reopen || (m_backend && !m_backend->isOpen()); }

void Connection::Reopen()
{
    if (m_inTransaction)
        throw DbException(ErrorNumber::GeneralError, kSource, "The connection cannot be reopened inside a transaction.");
    // A connection closed on purpose does not count as lost, so it stays closed here.
    if (!Lost()) return;
    dropBackend();
    reopen();
}

ExecResult Connection::dispatch(const QString& text, const std::function<ExecResult()>& work)
{
    return dispatch(text, m_inTransaction, work);
}

ExecResult Connection::dispatch(const QString& text, bool inTransaction, const std::function<ExecResult()>& work)
{
    // The collection describes the latest statement alone: its failure, or the messages that came
    // with its success.
    m_errors.Clear();
    try {
        backend();  // a closed connection fails before anything is recorded
    } catch (const DbException& e) {
        m_errors.Add(e.error());
        throw;
    }
    StatementInfo info{m_id, text, inTransaction};
    ExecResult r;
    try {
        // The hook receives the work as a function, so whether and when the statement reaches the
        // back end is up to it.
        if (auto hook = statementInterceptor()) r = hook->intercept(info, work);
        else r = work();
    } catch (const DbException& e) {
        m_errors.Add(e.error());
        // Told before any drop, while the back end still exists, so that it can decide whether its
        // link may be reused.
        if (m_backend) m_backend->failureSeen(e.error());
        if (IsConnectionLost(e.error())) dropBackend();
        throw;
    } catch (...) {
        // An exception of another type carries no Error, so a default one reports that something
        // failed.
        if (m_backend) m_backend->failureSeen(Error{});
        throw;
    }
    for (auto& m : r.messages) m_errors.Add(m);
    return r;
}

ExecResult Connection::run(const QString& sql)
{
    return dispatch(sql, [&] { return backend().execute(sql); });
}

ExecResult Connection::run(const Call& call)
{
    const auto hook = statementInterceptor();
    // Writing out a call's text costs time, so it is done just for a hook that reads it; otherwise
    // the statement is dispatched with an empty text.
    const QString text = hook && hook->readsCallTexts() ? call.text() : QString();
    return dispatch(text, [&] { return backend().executeCall(call); });
}

ExecResult Connection::runProcedure(const QString& name, std::vector<Parameter>& params, const QString& description)
{
    return dispatch(description, [&] { return backend().callProcedure(name, params); });
}

long Connection::Execute(const QString& sql) { return run(sql).recordsAffected; }
long Connection::Execute(const Call& call) { return run(call).recordsAffected; }

Recordset Connection::OpenRecordset(const QString& sql, LockType lock)
{
    ExecResult r = run(sql);
    QString table;
    if (lock == LockType::Optimistic) {
        // Takes the first name after FROM as the table for an optimistic recordset: "SELECT * FROM
        // billing..tbX WHERE a = 1" gives "billing..tbX". Without a match the table stays empty.
        static const QRegularExpression from(R"(\bfrom\s+([\w\.\[\]#@$]+))", QRegularExpression::CaseInsensitiveOption);
        table = from.match(sql).captured(1);
    }
    return Recordset(std::move(r.result), shared_from_this(), lock, table);
}

void Connection::BeginTrans()
{
    if (m_inTransaction)
        throw DbException(ErrorNumber::GeneralError, kSource, "Cannot start more transactions on this session.");
    try {
        beginOnce();
    } catch (const DbException& e) {
        // Nothing has run in the transaction yet, so beginning again is harmless. The failed
        // dispatch has dropped the back end, and the second attempt opens a new one. An
        // unreachable server has just refused such an opening, so it is not tried twice.
        if (!IsConnectionLost(e.error()) || IsServerUnreachable(e.error())) throw;
        beginOnce();
    }
    m_inTransaction = true;
}

void Connection::beginOnce()
{
    dispatch("BEGIN TRANSACTION", [&] { backend().beginTransaction(); return ExecResult{}; });
}

void Connection::CommitTrans()
{
    if (!m_inTransaction) throw DbException(3219, kSource, "No transaction is active.");
    // Checked before dispatch so that a commit never reaches a new link, which knows nothing of
    // this transaction. The flag stays set, and the caller still has to call RollbackTrans.
    if (Lost()) {
        m_errors.Clear();
        const DbException lost = lostError(kTransactionLost);
        m_errors.Add(lost.error());
        throw lost;
    }
    // A commit that fails leaves the transaction open for the caller to roll back.
    dispatch("COMMIT TRANSACTION", [&] { backend().commit(); return ExecResult{}; });
    m_inTransaction = false;
}

void Connection::RollbackTrans()
{
    if (!m_inTransaction) throw DbException(3219, kSource, "No transaction is active.");
    // Whatever the rollback answers, nothing of the transaction is kept.
    m_inTransaction = false;
    if (Lost()) {
        // The server dropped the transaction with the link.
        dropBackend();
        return;
    }
    try {
        // The flag is already cleared, so true is passed to have the hook see the rollback as part
        // of the transaction.
        dispatch("ROLLBACK TRANSACTION", true, [&] { backend().rollback(); return ExecResult{}; });
    } catch (...) {
        // The server may still hold the transaction and its locks: closing
        // the link is the one sure way to end it.
        dropBackend();
        throw;
    }
}

QString Connection::DefaultDatabase() const
{
    return m_backend ? m_backend->defaultDatabase() : m_defaultDatabase;
}

void Connection::SetDefaultDatabase(const QString& name) { backend().setDefaultDatabase(name); }

void Connection::SetCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    // Without a back end the value is just remembered, and reopen applies it.
    if (m_backend) m_backend->setCommandTimeout(seconds);
}

void Connection::Close()
{
    // Cleared first, so that later use is refused rather than reconnecting.
    m_reopen = false;
    if (!m_backend) {
        m_inTransaction = false;   // a transaction lost with its link
        return;
    }
    if (m_inTransaction) {
        m_inTransaction = false;
        try {
            // Sent straight to the back end, past dispatch and its hook. A failure is ignored
            // because the link is closed next.
            m_backend->rollback();
        } catch (...) {
        }
    }
    m_backend->close();
    m_backend.reset();
}

} // namespace db
