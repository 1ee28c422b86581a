// The link to a real server lost under a connection: a session the server
// ends in the middle of a transaction, a commit whose acknowledgement never
// arrives, and a driver that answers a commit on a dead link with success.
#include "PostgresServer.h"

#include "platform/db/Connection.h"
#include "platform/db/odbc/OdbcBackend.h"

#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <future>

using namespace db;

namespace {

using PostgresLink = pgtest::PostgresTest;

void createReceipts(const pgtest::TestDatabase& db)
{
    db.connect()->Execute(QStringLiteral(
        "CREATE TABLE receipts (orno varchar(10) PRIMARY KEY, amount numeric(19,4));"
        "CREATE TABLE receipt_lines (orno varchar(10), line integer, amount numeric(19,4))"));
}

// A receipt saved the way the program's save does it: every row in one
// transaction, and after a commit that reports failure, a connection of its
// own asks the server whether the receipt is there before anyone is told
// it was not saved.  Never tried twice.
struct SaveResult {
    bool saved = false;
    bool inDoubt = false;     // the commit failed and the receipt was found stored
    QString error;
    bool errorWasLostLink = false;
};

SaveResult saveReceipt(Connection& c, const QString& orno)
{
    SaveResult result;
    bool committing = false;
    try {
        c.BeginTrans();
        c.Execute(QStringLiteral("INSERT INTO receipts VALUES ('%1', 150)").arg(orno));
        c.Execute(QStringLiteral("INSERT INTO receipt_lines VALUES ('%1', 1, 100), ('%1', 2, 50)").arg(orno));
        committing = true;
        c.CommitTrans();
        result.saved = true;
    } catch (const DbException& e) {
        result.error = e.Description();
        result.errorWasLostLink = IsConnectionLost(e.error());
        if (c.InTransaction()) {
            try {
                c.RollbackTrans();
            } catch (const DbException&) {
            }
        }
        if (committing) {
            auto fresh = Connection::Open(c.ConnectionString(), c.ConnectionTimeout());
            result.saved = !fresh->OpenRecordset(QStringLiteral("SELECT orno FROM receipts WHERE orno = '%1'").arg(orno)).Eof();
            result.inDoubt = result.saved;
        }
    }
    return result;
}

// Waits until the session `pid` waits at its COMMIT for a standby.
bool waitsForStandby(const pgtest::TestDatabase& db, int pid)
{
    for (int i = 0; i < 1000; ++i) {
        if (db.scalar(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = %1 AND wait_event = 'SyncRep'").arg(pid)).isValid())
            return true;
        QThread::msleep(10);
    }
    return false;
}

} // namespace

// The server ends the session in the middle of a transaction: the next
// statement reports the link lost, the transaction goes on failing as lost
// (statements and commit alike) until the caller's rollback, nothing of it
// is kept, and the statement after the rollback runs on a new link.  Outside
// a transaction the statement that meets the dead link fails and the next
// one reconnects.
TEST_F(PostgresLink, ASessionKilledInATransactionKeepsNothingAndTheNextStatementReconnects)
{
    createReceipts(m_db);
    auto c = m_db.connect();
    c->SetDefaultDatabase(QStringLiteral("billing"));
    const int first = pgtest::backendPid(*c);

    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R1', 10)"));
    m_db.terminate(first);
    try {
        c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R2', 20)"));
        FAIL() << "a statement on a killed session was reported done";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
        EXPECT_TRUE(e.Description().contains(QStringLiteral("terminating connection due to administrator command"))) << e.what();
    }
    EXPECT_TRUE(c->Lost());
    EXPECT_TRUE(c->InTransaction());
    for (const auto& step : {std::function<void()>([&] { c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R3', 30)")); }),
                             std::function<void()>([&] { c->CommitTrans(); })}) {
        try {
            step();
            ADD_FAILURE() << "the lost transaction went on";
        } catch (const DbException& e) {
            EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
        }
    }
    c->RollbackTrans();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(m_db.count(QStringLiteral("receipts")), 0);

    c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R4', 40)"));
    EXPECT_FALSE(c->Lost());
    const int second = pgtest::backendPid(*c);
    EXPECT_NE(second, first);
    EXPECT_EQ(c->DefaultDatabase(), QStringLiteral("billing"));
    EXPECT_EQ(m_db.count(QStringLiteral("receipts")), 1);

    m_db.terminate(second);
    try {
        c->OpenRecordset(QStringLiteral("SELECT * FROM receipts"));
        FAIL() << "a query on a killed session answered";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
    }
    EXPECT_EQ(c->OpenRecordset(QStringLiteral("SELECT * FROM receipts")).RecordCount(), 1);
    EXPECT_NE(pgtest::backendPid(*c), second);
}

// The commit takes effect on the server but its acknowledgement is lost:
// the session asks for a synchronous standby that never comes, so COMMIT
// waits after it is stored, and the server ends the session there.  The
// client hears "server closed the connection unexpectedly"; the save's
// check finds the receipt stored and reports it saved, once; the link is
// opened again and the next receipt saves as usual.
TEST_F(PostgresLink, ACommitWhoseAcknowledgementIsLostIsFoundStoredAndNotSavedTwice)
{
    createReceipts(m_db);
    auto c = m_db.connect();
    c->Execute(QStringLiteral("SET synchronous_commit = on"));
    const int pid = pgtest::backendPid(*c);

    std::future<SaveResult> save = std::async(std::launch::async, [&] { return saveReceipt(*c, QStringLiteral("OR1")); });
    // Ended whether or not it was seen waiting, so the save always returns.
    const bool waited = waitsForStandby(m_db, pid);
    m_db.terminate(pid);
    const SaveResult first = save.get();
    ASSERT_TRUE(waited) << "the commit did not wait for the standby";

    EXPECT_TRUE(first.error.contains(QStringLiteral("server closed the connection unexpectedly"))) << first.error.toStdString();
    EXPECT_TRUE(first.errorWasLostLink);
    EXPECT_TRUE(first.saved);
    EXPECT_TRUE(first.inDoubt);
    EXPECT_EQ(m_db.count(QStringLiteral("receipts WHERE orno = 'OR1'")), 1);
    EXPECT_EQ(m_db.count(QStringLiteral("receipt_lines WHERE orno = 'OR1'")), 2);

    EXPECT_FALSE(c->InTransaction());
    EXPECT_TRUE(c->Lost());
    c->Reopen();
    EXPECT_NE(pgtest::backendPid(*c), pid);
    const SaveResult next = saveReceipt(*c, QStringLiteral("OR2"));
    EXPECT_TRUE(next.saved);
    EXPECT_FALSE(next.inDoubt);
    EXPECT_TRUE(next.error.isEmpty()) << next.error.toStdString();
    EXPECT_EQ(m_db.count(QStringLiteral("receipts")), 2);
    EXPECT_EQ(m_db.count(QStringLiteral("receipt_lines")), 4);
}

// This driver answers a commit on a session the server has ended with
// success, and nothing is stored.  Once a statement has reported the link
// lost, the back end does not ask for the commit and reports it failed.
TEST_F(PostgresLink, ACommitAfterTheLinkWasReportedLostIsNeverTakenForOne)
{
    createReceipts(m_db);
    std::unique_ptr<Backend> link = openOdbcBackend(m_db.connectionString(), 5);
    const int pid = int(link->execute(QStringLiteral("SELECT pg_backend_pid()")).result.rows.at(0).at(0).toLongLong());

    link->beginTransaction();
    link->execute(QStringLiteral("INSERT INTO receipts VALUES ('R1', 10)"));
    m_db.terminate(pid);
    try {
        link->execute(QStringLiteral("INSERT INTO receipts VALUES ('R2', 20)"));
        FAIL() << "a statement on a killed session was reported done";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
    }
    try {
        link->commit();
        ADD_FAILURE() << "a commit on a lost link was reported done";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
    }
    link->close();
    EXPECT_EQ(m_db.count(QStringLiteral("receipts")), 0);
}
