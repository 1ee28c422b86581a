// The ODBC back end's mechanics on a real server: PostgreSQL through its
// ODBC driver, in PostgreSQL's own SQL (the program's T-SQL is not run
// here).  Stored routines with output values, several result sets, exact
// decimals, server messages and server-side locks, which SQLite's ODBC
// driver does not have.
#include "PostgresServer.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace db;

namespace {

using PostgresOdbc = pgtest::PostgresTest;

Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

} // namespace

// The ODBC call escape with a return value, an input, an input-output and
// an output value, the return value appended last as well as first.  The
// driver rewrites the call as a SELECT of a FUNCTION; its first OUT value
// answers the "? =" marker.
TEST_F(PostgresOdbc, AStoredRoutineAnswersItsOutputAndReturnValues)
{
    auto c = m_db.connect();
    c->Execute(QStringLiteral(R"(
        CREATE FUNCTION cash_take(OUT status integer, payor varchar, amount numeric(19,4),
                                  INOUT total numeric(19,4), OUT receipt varchar)
        LANGUAGE plpgsql AS $$
        BEGIN
            total := total + amount;
            receipt := payor || ': ' || total::text;
            status := CASE WHEN total > 1000 THEN 1 ELSE 0 END;
        END $$)"));

    for (bool returnFirst : {true, false}) {
        Command cmd(c, QStringLiteral("cash_take"));
        if (returnFirst) cmd.Append("@status", DataType::Integer, ParameterDirection::ReturnValue);
        cmd.Append("@payor", DataType::Text, ParameterDirection::Input, 40, QStringLiteral("dela peña"));
        cmd.Append("@amount", DataType::Currency, ParameterDirection::Input, 0, QVariant::fromValue(money("250.25")));
        cmd.Append("@total", DataType::Currency, ParameterDirection::InputOutput, 0, QVariant::fromValue(money("750.5")));
        cmd.Append("@receipt", DataType::Text, ParameterDirection::Output, 60);
        if (!returnFirst) cmd.Append("@status", DataType::Integer, ParameterDirection::ReturnValue);
        cmd.Execute();

        SCOPED_TRACE(returnFirst ? "return value first" : "return value last");
        EXPECT_EQ(cmd.Parameters("@status").Value, QVariant(qlonglong(1)));
        EXPECT_EQ(cmd.Parameters("@total").Value.value<Currency>(), money("1000.75"));
        EXPECT_EQ(cmd.Parameters("@receipt").Value.toString().toStdString(), "dela peña: 1000.75");
        EXPECT_EQ(cmd.Parameters("@payor").Value, QVariant(QStringLiteral("dela peña")));
    }
}

// A batch answering several results: the recordset keeps the first that has
// columns, as a recordset on a procedure of SQL Server does; the records
// affected add up over the statements that wrote.
TEST_F(PostgresOdbc, ABatchOfSeveralResultsKeepsTheFirstWithColumns)
{
    auto c = m_db.connect();
    c->Execute(QStringLiteral("CREATE TABLE slips (n integer)"));
    EXPECT_EQ(c->Execute(QStringLiteral("INSERT INTO slips VALUES (1), (2), (3); "
                                        "UPDATE slips SET n = n * 10 WHERE n < 3; "
                                        "DELETE FROM slips WHERE n = 3")),
              6);

    Recordset rs = c->OpenRecordset(QStringLiteral("INSERT INTO slips VALUES (5); "
                                                   "SELECT n FROM slips ORDER BY n; "
                                                   "SELECT 'second' AS other, 2 AS more"));
    ASSERT_EQ(rs.FieldCount(), 1);
    EXPECT_EQ(rs.FieldName(0), QStringLiteral("n"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields("n").Integer(), 5);
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("n").Integer(), 20);
}

// numeric(19,4) goes exactly into Currency and back, in both directions and
// through both ways in (SQL text and a routine's parameters): a tenth summed
// ten thousand times is exactly a thousand, and the largest values the type
// holds, which a double cannot, come back to the last place.
TEST_F(PostgresOdbc, MoneyIsReadAndWrittenExactly)
{
    auto c = m_db.connect();
    c->Execute(QStringLiteral("CREATE TABLE cash (id serial, amount numeric(19,4))"));
    c->Execute(QStringLiteral("INSERT INTO cash (amount) SELECT 0.10 FROM generate_series(1, 10000)"));

    Recordset rs = c->OpenRecordset(QStringLiteral("SELECT amount FROM cash"));
    ASSERT_EQ(rs.RecordCount(), 10000);
    Currency sum;
    for (; !rs.Eof(); rs.MoveNext()) {
        ASSERT_EQ(rs.Fields("amount").Value().metaType(), QMetaType::fromType<Currency>());
        sum += rs.Fields("amount").Money();
    }
    EXPECT_EQ(sum, Currency::fromInt(1000));
    const QVariant total =
        c->OpenRecordset(QStringLiteral("SELECT sum(amount)::numeric(19,4) AS total FROM cash")).Fields("total").Value();
    EXPECT_EQ(total.metaType(), QMetaType::fromType<Currency>());
    EXPECT_EQ(total.value<Currency>(), Currency::fromInt(1000));

    c->Execute(QStringLiteral("DELETE FROM cash"));
    c->Execute(QStringLiteral(R"(
        CREATE FUNCTION cash_keep(amount numeric(19,4), OUT kept numeric(19,4))
        LANGUAGE plpgsql AS $$
        BEGIN
            INSERT INTO cash (amount) VALUES (amount) RETURNING cash.amount INTO kept;
        END $$)"));
    const Currency cases[] = {
        Currency::fromScaled(std::numeric_limits<std::int64_t>::max()),  // 922337203685477.5807
        Currency::fromScaled(std::numeric_limits<std::int64_t>::min()),  // -922337203685477.5808
        money("0.0001"),
        money("-0.0001"),
        money("1234567890.1235"),
    };
    for (const Currency& amount : cases) {
        SCOPED_TRACE(amount.toString().toStdString());
        c->Execute(QStringLiteral("DELETE FROM cash"));
        Command keep(c, QStringLiteral("cash_keep"));
        keep.Append("@amount", DataType::Currency, ParameterDirection::Input, 0, QVariant::fromValue(amount));
        keep.Append("@kept", DataType::Currency, ParameterDirection::Output);
        keep.Execute();
        EXPECT_EQ(keep.Parameters("@kept").Value.value<Currency>(), amount);
        c->Execute(QStringLiteral("INSERT INTO cash (amount) VALUES (%1)").arg(amount.toString()));

        Recordset back = c->OpenRecordset(QStringLiteral("SELECT amount FROM cash ORDER BY id"));
        ASSERT_EQ(back.RecordCount(), 2);
        for (; !back.Eof(); back.MoveNext())
            EXPECT_EQ(back.Fields("amount").Value().value<Currency>(), amount);
    }
}

// A server's notice is an informational entry of Errors and raises nothing,
// also beside the rows of a result; a server's error raises with the
// driver's native number, the SQL state the server gave and the server's
// text, lands in Errors, and leaves the connection working.
TEST_F(PostgresOdbc, ServerNoticesAreKeptAndServerErrorsRaised)
{
    auto c = m_db.connect();
    c->Execute(QStringLiteral(R"(
        CREATE FUNCTION note_receipt(receipt varchar) RETURNS integer
        LANGUAGE plpgsql AS $$
        BEGIN
            RAISE NOTICE 'Receipt % noted', receipt;
            RETURN 7;
        END $$)"));
    c->Execute(QStringLiteral(R"(
        CREATE FUNCTION refuse_receipt(receipt varchar) RETURNS integer
        LANGUAGE plpgsql AS $$
        BEGIN
            RAISE EXCEPTION 'Receipt % is already used', receipt USING ERRCODE = '23505';
        END $$)"));

    EXPECT_EQ(c->Execute(QStringLiteral("DO $$BEGIN RAISE NOTICE 'Shift % opened', 2; END$$")), -1);
    ASSERT_EQ(c->Errors().Count(), 1);
    EXPECT_TRUE(c->Errors()[0].Description.contains(QStringLiteral("Shift 2 opened"))) << c->Errors()[0].Description.toStdString();
    EXPECT_EQ(c->Errors()[0].SQLState, QStringLiteral("00000"));

    Recordset rs = c->OpenRecordset(QStringLiteral("SELECT note_receipt('OR1') AS n"));
    EXPECT_EQ(rs.Fields("n").Integer(), 7);
    ASSERT_EQ(c->Errors().Count(), 1);
    EXPECT_TRUE(c->Errors()[0].Description.contains(QStringLiteral("Receipt OR1 noted")));

    struct Case {
        const char* how;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"statement", [&] { c->Execute(QStringLiteral("SELECT refuse_receipt('OR2')")); }},
        {"call escape", [&] {
             Command cmd(c, QStringLiteral("refuse_receipt"));
             cmd.Append("@ret", DataType::Integer, ParameterDirection::ReturnValue);
             cmd.Append("@receipt", DataType::Text, ParameterDirection::Input, 10, QStringLiteral("OR2"));
             cmd.Execute();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        try {
            k.run();
            ADD_FAILURE() << "the server's error raised nothing";
        } catch (const DbException& e) {
            EXPECT_EQ(e.Number(), 1) << e.what();   // this driver's number for an error the server raised
            EXPECT_EQ(e.error().SQLState, QStringLiteral("23505"));
            EXPECT_EQ(e.Source(), QStringLiteral("ODBC"));
            EXPECT_TRUE(e.Description().contains(QStringLiteral("Receipt OR2 is already used"))) << e.what();
            EXPECT_FALSE(IsConnectionLost(e.error()));
        }
        ASSERT_EQ(c->Errors().Count(), 1);
        EXPECT_EQ(c->Errors()[0].SQLState, QStringLiteral("23505"));
        EXPECT_FALSE(c->Lost());
        EXPECT_EQ(c->OpenRecordset(QStringLiteral("SELECT 1 AS one")).Fields("one").Integer(), 1);
    }
}

// Commit and rollback seen from a second connection, and a statement that
// waits on a row another connection holds locked: it is cut off by the
// command time-out with the layer's time-out error (this driver reports the
// server's "query canceled", 57014, not HYT00), nothing of its transaction is
// kept after the caller's rollback, and both connections go on working.
TEST_F(PostgresOdbc, TransactionsAcrossTwoConnectionsAndALockTimeout)
{
    auto a = m_db.connect();
    auto b = m_db.connect();
    a->Execute(QStringLiteral("CREATE TABLE receipts (orno varchar(10) PRIMARY KEY, amount numeric(19,4))"));
    auto settled = [](Connection& c) {
        return c.State() == ObjectState::Open && !c.InTransaction() && !c.Lost();
    };
    auto stored = [&](const char* orno) { return m_db.count(QStringLiteral("receipts WHERE orno = '%1'").arg(orno)); };

    a->BeginTrans();
    a->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R1', 10)"));
    EXPECT_EQ(b->OpenRecordset(QStringLiteral("SELECT * FROM receipts")).RecordCount(), 0);
    a->RollbackTrans();
    EXPECT_TRUE(settled(*a));
    EXPECT_EQ(stored("R1"), 0);

    a->BeginTrans();
    a->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R2', 20)"));
    a->CommitTrans();
    EXPECT_TRUE(settled(*a));
    EXPECT_EQ(b->OpenRecordset(QStringLiteral("SELECT * FROM receipts")).RecordCount(), 1);
    // Back in autocommit: a single statement is kept at once.
    a->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R3', 30)"));
    EXPECT_EQ(stored("R3"), 1);

    a->BeginTrans();
    a->Execute(QStringLiteral("UPDATE receipts SET amount = 21 WHERE orno = 'R2'"));
    b->SetCommandTimeout(1);
    b->BeginTrans();
    b->Execute(QStringLiteral("INSERT INTO receipts VALUES ('R4', 40)"));
    try {
        b->Execute(QStringLiteral("UPDATE receipts SET amount = 22 WHERE orno = 'R2'"));
        ADD_FAILURE() << "a statement on a locked row was reported done";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::Timeout) << e.what();
        EXPECT_EQ(e.error().SQLState, QStringLiteral("57014"));
        EXPECT_TRUE(e.Description().contains(QStringLiteral("canceling statement"))) << e.what();
    }
    EXPECT_TRUE(b->InTransaction());
    EXPECT_FALSE(b->Lost());
    b->RollbackTrans();
    EXPECT_TRUE(settled(*b));
    EXPECT_EQ(stored("R4"), 0);

    a->CommitTrans();
    EXPECT_TRUE(settled(*a));
    EXPECT_EQ(b->Execute(QStringLiteral("UPDATE receipts SET amount = amount + 1 WHERE orno = 'R2'")), 1);
    EXPECT_EQ(m_db.scalar(QStringLiteral("SELECT amount FROM receipts WHERE orno = 'R2'")).value<Currency>(),
              Currency::fromInt(22));
}
