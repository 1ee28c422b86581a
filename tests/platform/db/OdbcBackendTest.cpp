// The ODBC back end's mechanics, run against SQLite's ODBC driver: what the
// hospital's SQL Server does through FreeTDS, minus the server.  Stored
// procedures, server messages, several results, exact decimals, locks and a
// server that ends the session need a real server: postgres/ proves them on
// PostgreSQL.

#include "platform/db/Connection.h"
#include "platform/db/odbc/OdbcBackend.h"

#include "OdbcFaults.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <memory>

using namespace db;

namespace {

bool odbcDriverRegistered(const QString& wanted)
{
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR name[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (!found && SQL_SUCCEEDED(SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes,
                                              sizeof attributes, &attributesLength))) {
        found = QString::fromUtf8(reinterpret_cast<const char*>(name)) == wanted;
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

class OdbcBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!odbcDriverRegistered(QStringLiteral("SQLite3")))
            GTEST_SKIP() << "The SQLite3 ODBC driver is not registered in odbcinst.ini (Debian package libsqliteodbc).";
        ASSERT_TRUE(m_dir.isValid());
        m_db = open();
    }

    std::unique_ptr<Backend> open()
    {
        return openOdbcBackend(QStringLiteral("Driver=SQLite3;Database=") + m_dir.filePath(QStringLiteral("cashier.db")), 5);
    }

    long long count(Backend& backend, const QString& table)
    {
        const ExecResult r = backend.execute(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return r.result.rows.at(0).at(0).toLongLong();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Backend> m_db;
};

TEST_F(OdbcBackendTest, OdbcReadsEveryRowWholeWithTypedValues)
{
    // Longer than one read of text, with letters outside ASCII at the end of it.
    QString longNote;
    for (int i = 0; i < 9000; ++i)
        longNote += QChar(u'A' + i % 26);
    longNote += QStringLiteral("PEÑA €");

    m_db->execute(QStringLiteral("CREATE TABLE items (id INTEGER, qty BIGINT, price REAL, name VARCHAR(40), "
                                 "note TEXT, paid BIT, posted DATETIME)"));
    m_db->execute(QStringLiteral("INSERT INTO items VALUES (1, 12, 2.5, 'ASPIRIN', '', 1, '2024-03-05 14:30:15')"));
    m_db->execute(QStringLiteral("INSERT INTO items VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL)"));
    m_db->execute(QStringLiteral("INSERT INTO items VALUES (3, -4, 0.125, 'DELA PEÑA', '%1', 0, '2023-12-31 23:59:59')").arg(longNote));

    const ExecResult r = m_db->execute(QStringLiteral("SELECT * FROM items ORDER BY id"));
    ASSERT_TRUE(r.result.hasColumns);
    EXPECT_EQ(r.result.columns,
              QStringList({"id", "qty", "price", "name", "note", "paid", "posted"}));
    EXPECT_EQ(r.recordsAffected, -1);
    ASSERT_EQ(r.result.rows.size(), 3u);

    const Row& first = r.result.rows[0];
    EXPECT_EQ(first[0].metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(first[0].toLongLong(), 1);
    EXPECT_EQ(first[1].toLongLong(), 12);
    EXPECT_EQ(first[2].metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(first[2].toDouble(), 2.5);
    EXPECT_EQ(first[3], QVariant(QStringLiteral("ASPIRIN")));
    // Empty text is a value, not Null.
    EXPECT_TRUE(first[4].isValid());
    EXPECT_EQ(first[4].metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(first[4].toString(), QString());
    EXPECT_EQ(first[5], QVariant(true));
    EXPECT_EQ(first[6], QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))));

    const Row& nulls = r.result.rows[1];
    for (size_t c = 1; c < nulls.size(); ++c)
        EXPECT_FALSE(nulls[c].isValid()) << "column " << r.result.columns[qsizetype(c)].toStdString();

    const Row& last = r.result.rows[2];
    EXPECT_EQ(last[1].toLongLong(), -4);
    EXPECT_EQ(last[2].toDouble(), 0.125);
    EXPECT_EQ(last[3].toString(), QStringLiteral("DELA PEÑA"));
    EXPECT_EQ(last[4].toString(), longNote);
    EXPECT_EQ(last[5], QVariant(false));
}

TEST_F(OdbcBackendTest, OdbcEmptyResultStillHasItsColumns)
{
    m_db->execute(QStringLiteral("CREATE TABLE items (id INTEGER, name VARCHAR(40))"));
    const ExecResult r = m_db->execute(QStringLiteral("SELECT id, name AS itemName FROM items WHERE id = 1"));
    EXPECT_TRUE(r.result.hasColumns);
    EXPECT_EQ(r.result.columns, QStringList({"id", "itemName"}));
    EXPECT_TRUE(r.result.rows.empty());
}

TEST_F(OdbcBackendTest, OdbcRecordsAffected)
{
    m_db->execute(QStringLiteral("CREATE TABLE items (id INTEGER, qty INTEGER)"));
    struct Case {
        const char* sql;
        long affected;
    };
    const Case cases[] = {
        {"INSERT INTO items VALUES (1, 1)", 1},
        {"INSERT INTO items SELECT id + 1, qty FROM items UNION ALL SELECT id + 2, qty FROM items", 2},
        {"UPDATE items SET qty = qty + 1", 3},
        {"UPDATE items SET qty = 0 WHERE id = 99", 0},
        {"DELETE FROM items WHERE id = 2", 1},
        {"SELECT * FROM items", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_db->execute(QString::fromUtf8(c.sql)).recordsAffected, c.affected) << c.sql;
}

TEST_F(OdbcBackendTest, OdbcTransactions)
{
    m_db->execute(QStringLiteral("CREATE TABLE receipts (orno VARCHAR(10))"));
    auto other = open();

    // Rolled back: nothing of it is left.
    m_db->beginTransaction();
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R1')"));
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R2')"));
    EXPECT_EQ(count(*m_db, "receipts"), 2);
    m_db->rollback();
    EXPECT_EQ(count(*m_db, "receipts"), 0);

    // Committed: kept, and seen by another connection.
    m_db->beginTransaction();
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R3')"));
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R4')"));
    m_db->commit();
    EXPECT_EQ(count(*other, "receipts"), 2);

    // Back to autocommit after the commit: a single statement is kept at once.
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R5')"));
    EXPECT_EQ(count(*other, "receipts"), 3);

    // Closing in the middle of a transaction keeps none of it.
    m_db->beginTransaction();
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R6')"));
    m_db->close();
    EXPECT_EQ(count(*other, "receipts"), 3);
}

TEST_F(OdbcBackendTest, OdbcFailingStatementThrowsDriverText)
{
    m_db->execute(QStringLiteral("CREATE TABLE receipts (orno VARCHAR(10) PRIMARY KEY)"));
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R1')"));
    struct Case {
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"SELECT * FROM missing_table", "no such table: missing_table"},
        {"SELEC orno FROM receipts", "syntax error"},
        {"INSERT INTO receipts VALUES ('R1')", "UNIQUE constraint failed"},
    };
    for (const Case& c : cases) {
        try {
            m_db->execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const DbException& e) {
            EXPECT_EQ(e.Source(), QStringLiteral("ODBC")) << c.sql;
            EXPECT_NE(e.Number(), 0) << c.sql;
            EXPECT_TRUE(e.Description().contains(QString::fromUtf8(c.text))) << c.sql << ": " << e.what();
        }
    }
    // The connection goes on working after the failures.
    EXPECT_EQ(count(*m_db, "receipts"), 1);
}

TEST_F(OdbcBackendTest, OdbcConnectFailureThrows)
{
    try {
        openOdbcBackend(QStringLiteral("Driver=NoSuchCashierDriver;Database=x"), 5);
        FAIL() << "connected through a driver that does not exist";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Source(), QStringLiteral("ODBC"));
        EXPECT_EQ(e.Number(), ErrorNumber::GeneralError);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("NoSuchCashierDriver"))) << e.what();
    }
}

TEST_F(OdbcBackendTest, OdbcDefaultDatabaseAndClose)
{
    // SQLite has one database per file: the name is kept, nothing fails.
    m_db->setDefaultDatabase(QStringLiteral("billing"));
    EXPECT_EQ(m_db->defaultDatabase(), QStringLiteral("billing"));
    m_db->setCommandTimeout(10);
    EXPECT_EQ(m_db->execute(QStringLiteral("SELECT 1")).result.rows.size(), 1u);

    m_db->close();
    m_db->close();
    try {
        m_db->execute(QStringLiteral("SELECT 1"));
        FAIL() << "a closed connection ran a statement";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::ObjectClosed);
    }
}

} // namespace

// Through the program's own Connection, an ODBC connection string reaches the
// driver with the text exactly as written: no rewriting meant for the embedded
// server (date literals, text joined with +) and the same Errors collection.
TEST_F(OdbcBackendTest, OdbcConnectionSendsTheProgramsTextUnchanged)
{
    m_db.reset();
    auto conn = db::Connection::Open(QStringLiteral("Driver=SQLite3;Database=") + m_dir.filePath(QStringLiteral("cashier.db")));
    auto rs = conn->OpenRecordset("select '12/31/2026' as D, 'a' + 'b' as J, NULL as N, '' as E");
    EXPECT_EQ(rs.Fields("D").Text(), "12/31/2026");
    EXPECT_EQ(rs.Fields("J").Integer(), 0);  // SQLite adds the texts as numbers; the embedded server would join them
    EXPECT_TRUE(rs.Fields("N").IsNull());
    EXPECT_FALSE(rs.Fields("E").IsNull());

    conn->Execute("create table tbX (a int)");
    EXPECT_EQ(conn->Execute("insert into tbX values (1)"), 1);
    EXPECT_THROW(conn->Execute("insert into tbNoSuchTable values (1)"), db::DbException);
    EXPECT_EQ(conn->Errors().Count(), 1);
    conn->Execute("select 1");
    EXPECT_EQ(conn->Errors().Count(), 0);

    // A second connection with the same connection string sees what the first committed.
    conn->BeginTrans();
    conn->Execute("insert into tbX values (2)");
    conn->RollbackTrans();
    auto other = db::Connection::Open(conn->ConnectionString());
    EXPECT_EQ(other->OpenRecordset("select * from tbX").RecordCount(), 1);
}

// The commit is what counts: once SQLEndTran committed, a link that cannot
// return to autocommit is closed, not reported as a failed commit, and the
// connection opens a new one at its next use.
TEST_F(OdbcBackendTest, OdbcCommitThatCannotReturnToAutocommitIsCommittedAndTheLinkClosed)
{
    const QString cs = QStringLiteral("Driver=SQLite3;Database=") + m_dir.filePath(QStringLiteral("cashier.db"));
    m_db->execute(QStringLiteral("CREATE TABLE receipts (orno VARCHAR(10))"));
    auto c = Connection::Open(cs);
    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R1')"));
    odbcfaults::FailReturnToAutocommit();
    EXPECT_NO_THROW(c->CommitTrans());
    odbcfaults::Clear();
    EXPECT_FALSE(c->InTransaction());
    EXPECT_TRUE(c->Lost());
    EXPECT_EQ(count(*m_db, "receipts"), 1);

    // A new link, in autocommit: a single statement is kept at once.
    c->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R2')"));
    EXPECT_FALSE(c->Lost());
    EXPECT_EQ(count(*m_db, "receipts"), 2);
}

// Once the link was reported lost the commit is not asked for, whatever the
// driver would answer (SQLite's would commit the row written before).
TEST_F(OdbcBackendTest, OdbcCommitAfterALostLinkIsNeverTakenForOne)
{
    m_db->execute(QStringLiteral("CREATE TABLE receipts (orno VARCHAR(10))"));
    auto other = open();
    m_db->beginTransaction();
    m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R1')"));
    odbcfaults::LoseLinkAtNextStatement();
    try {
        m_db->execute(QStringLiteral("INSERT INTO receipts VALUES ('R2')"));
        ADD_FAILURE() << "the lost statement was reported done";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
    }
    odbcfaults::Clear();
    try {
        m_db->commit();
        ADD_FAILURE() << "a commit on a lost link was reported done";
    } catch (const DbException& e) {
        EXPECT_TRUE(IsConnectionLost(e.error())) << e.what();
    }
    m_db->close();
    EXPECT_EQ(count(*other, "receipts"), 0);
}
