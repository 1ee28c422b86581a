// The database layer on the embedded server, as the screens use it.
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Currency.h"
#include "platform/db/LockWait.h"
#include "platform/db/embedded/CallParsing.h"
#include "platform/db/ProgramKey.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/ProgramTables.h"
#include "platform/db/embedded/SqliteFunctions.h"
#include "platform/db/embedded/WriterTurns.h"
#include "support/LockHolder.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <chrono>
#include <atomic>
#include <functional>
#include <thread>

using db::DbException;
using testsupport::Recorder;
using testsupport::TestServer;

namespace {

const QStringList kFixture = {
    "CREATE TABLE billing..tbPayment (ORNumber varchar(20) PRIMARY KEY COLLATE TSQL, Payor varchar(50) COLLATE TSQL, "
    "Amount money, ORDate datetime, Remarks varchar(50))",
    "CREATE TABLE INVENTORY..tbStock (ItemID varchar(20), Quantity int)",
    "INSERT INTO billing..tbPayment VALUES ('OR0000001', 'JUAN DELA CRUZ', 150.25, '12/01/2026', '')",
    "INSERT INTO billing..tbPayment VALUES ('OR0000002', 'O''BRIEN', 99.5, '12/02/2026 08:30AM', NULL)",
};

void defineTestProcedures()
{
    db::embedded::defineProcedure("billing", "spTest_SavePayment",
        "SELECT raise_error(50001, 'OR number ' || ?1 || ' is already issued.') "
        "  WHERE EXISTS (SELECT 1 FROM tbPayment WHERE ORNumber = ?1);\n"
        "INSERT INTO tbPayment (ORNumber, Payor, Amount, ORDate) VALUES (?1, ?2, ?3, todate(?4));\n"
        "INSERT INTO INVENTORY.tbStock VALUES (?1, 1);\n"
        "SELECT print_message('Saved with a warning.') WHERE ?3 > 1000;\n"
        "SELECT ORNumber, Payor, Amount FROM tbPayment WHERE ORNumber = ?1;");
    db::embedded::defineProcedure("billing", "spTest_PrincipalOR",
        "SELECT 'OR' || ?1 AS PrincipalOR, 3 AS Count, 7 AS RETURN_VALUE;");
}

class EmbeddedServer : public ::testing::Test {
protected:
    void SetUp() override { defineTestProcedures(); }
    TestServer server{kFixture};
    db::ConnectionPtr conn = server.connect();
};

} // namespace

TEST_F(EmbeddedServer, SelectsFromADatabaseQualifiedTableWithFieldsInAnyCase)
{
    auto rs = conn->OpenRecordset("select * from billing..tbPayment where ornumber = 'or0000001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields("PAYOR").Text(), "JUAN DELA CRUZ");
    EXPECT_EQ(rs.Fields("Amount").Money(), db::Currency::parse(u"150.25"));
    EXPECT_EQ(rs.Fields("amount").Value().userType(), qMetaTypeId<db::Currency>());
    EXPECT_EQ(rs.Fields("ORDate").DateTime()->date(), QDate(2026, 12, 1));
    EXPECT_EQ(rs.Fields(0).Name(), "ORNumber");
    EXPECT_EQ(rs.FieldCount(), 5);
    // Unqualified names resolve in the default database.
    EXPECT_EQ(conn->OpenRecordset("select * from tbPayment").RecordCount(), 2);
    EXPECT_EQ(conn->DefaultDatabase(), "billing");
}

TEST_F(EmbeddedServer, NullDiffersFromEmptyText)
{
    auto rs = conn->OpenRecordset("select Remarks from billing..tbPayment order by ORNumber");
    EXPECT_FALSE(rs.Fields("Remarks").IsNull());
    EXPECT_EQ(rs.Fields("Remarks").Value(), QVariant(QString("")));
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields("Remarks").IsNull());
    EXPECT_EQ(rs.Fields("Remarks").Text(), "");
}

// A list repeats its values from row to row; each value still reads back as
// its own type and text, whatever the row before it held.
TEST(EmbeddedServerValues, RepeatedValuesReadBackAsTheirOwnTypes)
{
    const TestServer server({
        "CREATE TABLE billing..tbRepeat (Seq int, Payor varchar(30), Paid datetime, Amount money, Stamp varchar(30))",
        "INSERT INTO billing..tbRepeat VALUES (1, 'PEÑA, ANA', '12/01/2026', 10.5, '2026-12-01 08:00:00.000')",
        "INSERT INTO billing..tbRepeat VALUES (2, 'PEÑA, ANA', '12/01/2026', 10.5, '2026-12-01 08:00:00.000')",
        "INSERT INTO billing..tbRepeat VALUES (3, 'CRUZ', '12/01/2026', 10.5, NULL)",
        "INSERT INTO billing..tbRepeat VALUES (4, 'CRUZ', NULL, NULL, '')",
        "INSERT INTO billing..tbRepeat VALUES (5, 'cruz', '12/01/2026', 10.5, '')",
        "INSERT INTO billing..tbRepeat VALUES (6, 'CRUZ ', '12/02/2026', 7, 'X')",
    });
    auto conn = server.connect();
    // The texts of a date, undeclared: read back as dates, the first time
    // and when repeated; the stamp column is declared text and stays text.
    auto rs = conn->OpenRecordset("select Payor, Paid, Amount, Stamp, convert(varchar(23), Paid, 121) + '' as PaidText, "
                                  "Stamp + '' as StampText from billing..tbRepeat order by Seq");
    QStringList seen;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList row;
        for (int f = 0; f < rs.FieldCount(); ++f) {
            const QVariant v = rs.Fields(f).Value();
            const QString type = v.isNull() ? "null"
                                 : v.userType() == qMetaTypeId<db::Currency>() ? "money"
                                 : v.typeId() == QMetaType::QDateTime            ? "date"
                                                                                 : "text";
            row << type + ":" + rs.Fields(f).Text();
        }
        seen << row.join(" ");
    }
    EXPECT_EQ(seen, QStringList({
        "text:PEÑA, ANA date:12/1/2026 money:10.5 text:2026-12-01 08:00:00.000 date:12/1/2026 date:12/1/2026 8:00:00 AM",
        "text:PEÑA, ANA date:12/1/2026 money:10.5 text:2026-12-01 08:00:00.000 date:12/1/2026 date:12/1/2026 8:00:00 AM",
        "text:CRUZ date:12/1/2026 money:10.5 null: date:12/1/2026 null:",
        "text:CRUZ null: null: text: null: text:",
        "text:cruz date:12/1/2026 money:10.5 text: date:12/1/2026 text:",
        "text:CRUZ  date:12/2/2026 money:7 text:X date:12/2/2026 text:X",
    }));
}

TEST_F(EmbeddedServer, NoCurrentRecordRaises3021AndUnknownFieldRaises3265)
{
    auto empty = conn->OpenRecordset("select * from billing..tbPayment where 1 = 0");
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.RecordCount(), 0);
    try {
        empty.Fields("Payor");
        FAIL() << "no error";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 3021);
    }
    auto rs = conn->OpenRecordset("select * from billing..tbPayment");
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Fields("Payor"), DbException);
    rs.MoveFirst();
    try {
        rs.Fields("NoSuchColumn");
        FAIL() << "no error";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 3265);
    }
}

TEST_F(EmbeddedServer, ProcedureCallRunsItsBodyAcrossDatabasesAndReturnsRows)
{
    auto rs = conn->OpenRecordset("billing..spTest_SavePayment 'OR0000003', 'MARIA O''HARA', 1.50, '12/12/2026'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Payor").Text(), "MARIA O'HARA");
    EXPECT_EQ(rs.Fields("Amount").Money(), db::Currency::parse(u"1.5"));
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock where ItemID = 'OR0000003'"), 1);
    EXPECT_EQ(conn->Errors().Count(), 0);
    // Without the database, and with EXEC, the same body runs.
    EXPECT_EQ(conn->OpenRecordset("EXEC spTest_SavePayment 'OR0000004', 'X', 2, '12/12/2026'").RecordCount(), 1);
}

// A connection keeps the procedures it called, found by the names its calls
// give; what it keeps never outlives a body changed since, nor the default
// database in which a name without its database is looked for.
TEST_F(EmbeddedServer, AProcedureCalledAgainRunsItsBodyAsItStandsInTheDefaultDatabaseAsItStands)
{
    const auto answer = [&](const QString& call) { return conn->OpenRecordset(call).Fields("Said").Text(); };
    db::embedded::defineProcedure("billing", "spTest_Says", "SELECT 'first' AS Said;");
    db::embedded::defineProcedure("inventory", "spTest_Says", "SELECT 'inventory' AS Said;");
    conn->SetDefaultDatabase("BILLING");
    EXPECT_EQ(answer("billing..spTest_Says"), "first");
    EXPECT_EQ(answer("spTest_Says"), "first");

    db::embedded::defineProcedure("billing", "spTest_Says", "SELECT 'second' AS Said;");
    EXPECT_EQ(answer("billing..spTest_Says"), "second");
    EXPECT_EQ(answer("spTest_Says"), "second");
    // The server's bodies read again from their files: what was found before
    // is gone, and found anew.
    db::embedded::reloadProcedures();
    EXPECT_EQ(answer("billing..spTest_Says"), "second");

    conn->SetDefaultDatabase("INVENTORY");
    EXPECT_EQ(answer("spTest_Says"), "inventory");
    EXPECT_EQ(answer("billing..spTest_Says"), "second");
    conn->SetDefaultDatabase("BILLING");
    EXPECT_EQ(answer("spTest_Says"), "second");
}

TEST_F(EmbeddedServer, ProcedureErrorsCarryNumberAndTextAndUndoTheBody)
{
    try {
        conn->Execute("billing..spTest_SavePayment 'OR0000001', 'AGAIN', 5, '12/12/2026'");
        FAIL() << "no error";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 50001);
        EXPECT_EQ(e.Description(), "OR number OR0000001 is already issued.");
    }
    ASSERT_EQ(conn->Errors().Count(), 1);
    EXPECT_EQ(conn->Errors()[0].Number, 50001);

    try {
        conn->Execute("billing..spNoSuchProcedure 'a'");
        FAIL() << "no error";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 2812);
        EXPECT_EQ(e.Description(), "Could not find stored procedure 'billing..spNoSuchProcedure'.");
    }

    // Without its database a name is looked for in the default database only,
    // as the server does: a procedure of another database is not found.
    db::embedded::defineProcedure("inventory", "spTest_OnlyInInventory", "SELECT 1 AS One;");
    EXPECT_NO_THROW(conn->Execute("inventory..spTest_OnlyInInventory"));
    try {
        conn->Execute("spTest_OnlyInInventory");
        FAIL() << "no error";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 2812);
    }

    // A body that fails halfway keeps nothing of its first statements.
    server.exec("CREATE TABLE billing..tbFirst (a int)");
    db::embedded::defineProcedure("billing", "spTest_Halfway",
                                  "INSERT INTO tbFirst VALUES (1);\nINSERT INTO tbNoSuchTable VALUES (1);");
    EXPECT_THROW(conn->Execute("billing..spTest_Halfway"), DbException);
    EXPECT_EQ(server.count("select * from billing..tbFirst"), 0);
}

// Inside a transaction, which holds every file's write lock from its start, a
// body runs without a savepoint of its own: one that fails halfway takes the
// transaction with it.  Nothing of the transaction is stored, neither what
// came before the call nor what a caller that goes on writes after it.
TEST_F(EmbeddedServer, ABodyFailingInsideATransactionLeavesNothingOfTheTransaction)
{
    server.exec("CREATE TABLE billing..tbFirst (a int)");
    db::embedded::defineProcedure("billing", "spTest_Halfway",
                                  "INSERT INTO tbFirst VALUES (1);\nINSERT INTO tbNoSuchTable VALUES (1);");
    conn->BeginTrans();
    conn->Execute("insert into INVENTORY..tbStock values ('BEFORE', 1)");
    EXPECT_THROW(conn->Execute("billing..spTest_Halfway"), DbException);
    EXPECT_THROW(conn->Execute("insert into INVENTORY..tbStock values ('AFTER', 1)"), DbException);
    EXPECT_EQ(conn->OpenRecordset("select * from billing..tbFirst").RecordCount(), 0);  // reads still answer
    EXPECT_THROW(conn->CommitTrans(), DbException);
    conn->RollbackTrans();
    EXPECT_EQ(server.count("select * from billing..tbFirst"), 0);
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock"), 0);

    // Ended by its caller, the transaction leaves the connection as it was.
    conn->BeginTrans();
    conn->Execute("insert into INVENTORY..tbStock values ('NEXT', 1)");
    conn->CommitTrans();
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock"), 1);

    // Its locks end with it: called on its own afterwards, the same body
    // fails alone, and the connection goes on writing.
    conn->BeginTrans();
    conn->Execute("billing..spTest_SavePayment 'OR0000009', 'ANA', 5, '12/12/2026'");
    conn->CommitTrans();
    EXPECT_THROW(conn->Execute("billing..spTest_Halfway"), DbException);
    conn->Execute("insert into INVENTORY..tbStock values ('LAST', 1)");
    EXPECT_EQ(server.count("select * from billing..tbFirst"), 0);
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock where ItemID in ('NEXT', 'LAST', 'OR0000009')"), 3);
}

// A call's arguments as the program writes them, each read as the server
// reads it, whatever the text around them.
TEST_F(EmbeddedServer, ProcedureCallArgumentsInEveryFormTheProgramWrites)
{
    db::embedded::defineProcedure("billing", "spTest_Echo",
                                  "SELECT ?1 AS a, typeof(?2) || ':' || ifnull(?2, 'null') AS b, ?3 AS c;");
    const struct {
        const char* call;
        const char* a;
        const char* b;
        const char* c;
    } cases[] = {
        {"billing..spTest_Echo 'O''HARA', 5, 'x'", "O'HARA", "integer:5", "x"},
        {"billing..spTest_Echo'A','B','C'", "A", "text:B", "C"},
        {"BILLING.dbo.spTest_Echo  N'n' , -2.50 ,NULL ;", "n", "real:-2.5", nullptr},
        {"EXEC billing..spTest_Echo @a = 'v', @b = 7 OUTPUT, WORD", "v", "integer:7", "WORD"},
        {"spTest_Echo 'only'", "only", "null:null", nullptr},
        {"billing..spTest_Echo 'a' -- a comment\n, 'b', 'c'", "a", "text:b", "c"},
        {"billing..spTest_Echo '', '', ''", "", "text:", ""},
        // quotes at either end and doubled inside; numbers in every form
        {"billing..spTest_Echo '''A''', 1e3, 'a''b''''c'", "'A'", "real:1000.0", "a'b''c"},
        {"billing..spTest_Echo 'x', 99999999999999999999, 'y'", "x", "real:1.0e+20", "y"},
        {"billing..spTest_Echo 'x', .5, -0", "x", "real:0.5", "0"},
        {"billing..spTest_Echo 'x', +12, 9223372036854775807", "x", "integer:12", "9223372036854775807"},
        {"billing..spTest_Echo 'v' OUTPUT, 'w'out , ''''", "v", "text:w", "'"},
    };
    conn->SetDefaultDatabase("BILLING");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        auto rs = conn->OpenRecordset(c.call);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields("a").Text(), c.a);
        EXPECT_EQ(rs.Fields("b").Text(), c.b);
        if (c.c) {
            EXPECT_EQ(rs.Fields("c").Text(), c.c);
        } else {
            EXPECT_TRUE(rs.Fields("c").IsNull());
        }
    }
    // What is no call of literals fails as the server fails it.
    EXPECT_THROW(conn->Execute("billing..spTest_Echo 'a',"), DbException);
    EXPECT_THROW(conn->Execute("billing..spTest_Echo 1 + 2"), DbException);
    EXPECT_THROW(conn->Execute("billing..spTest_Echo 'a' 'b'"), DbException);
}

TEST_F(EmbeddedServer, InformationalMessageLandsInErrorsWithoutAnException)
{
    EXPECT_NO_THROW(conn->Execute("billing..spTest_SavePayment 'OR0000009', 'BIG', 5000, '12/12/2026'"));
    ASSERT_EQ(conn->Errors().Count(), 1);
    EXPECT_EQ(conn->Errors()[0].Description, "Saved with a warning.");
    // The collection is cleared at the next statement.
    conn->Execute("select 1");
    EXPECT_EQ(conn->Errors().Count(), 0);
}

TEST_F(EmbeddedServer, RollbackAcrossDatabasesLeavesNothing)
{
    conn->BeginTrans();
    conn->Execute("billing..spTest_SavePayment 'OR0000005', 'ROLLED BACK', 10, '12/12/2026'");
    conn->Execute("insert into INVENTORY..tbStock values ('X', 5)");
    EXPECT_EQ(conn->OpenRecordset("select * from billing..tbPayment where ORNumber = 'OR0000005'").RecordCount(), 1);
    conn->RollbackTrans();
    EXPECT_EQ(server.count("select * from billing..tbPayment where ORNumber = 'OR0000005'"), 0);
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock"), 0);

    conn->BeginTrans();
    conn->Execute("insert into INVENTORY..tbStock values ('Y', 1)");
    conn->CommitTrans();
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock"), 1);
}

TEST_F(EmbeddedServer, OpenTransactionIsInvisibleToASecondConnectionAndItsWritesFailFast)
{
    auto other = server.connect();
    conn->BeginTrans();
    EXPECT_EQ(conn->Execute("update billing..tbPayment set Payor = 'CHANGED' where ORNumber = 'OR0000001'"), 1);
    EXPECT_EQ(other->OpenRecordset("select Payor from billing..tbPayment where ORNumber = 'OR0000001'")
                  .Fields("Payor").Text(), "JUAN DELA CRUZ");
    try {
        other->Execute("update billing..tbPayment set Payor = 'OTHER' where ORNumber = 'OR0000002'");
        FAIL() << "a second writer did not wait and fail";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), db::ErrorNumber::Timeout);
        EXPECT_TRUE(e.Description().startsWith("The data is locked by another connection of this program: its open "
                                               "transaction holds database 'billing'"))
            << e.Description().toStdString();
    }
    conn->CommitTrans();
    EXPECT_EQ(other->OpenRecordset("select Payor from billing..tbPayment where ORNumber = 'OR0000001'")
                  .Fields("Payor").Text(), "CHANGED");
}

TEST_F(EmbeddedServer, UpdatableRecordsetAddsAndChangesARow)
{
    auto rs = conn->OpenRecordset("select * from BILLING..tbPayment where ORNumber = 'OR0000099'", db::LockType::Optimistic);
    EXPECT_TRUE(rs.Eof());
    rs.AddNew();
    rs.SetField("ORNumber", "OR0000099");
    rs.SetField("Payor", "NEW O'NEIL");
    rs.SetField("Amount", QVariant::fromValue(*db::Currency::parse(u"12.3456")));
    rs.SetField("ORDate", QDateTime(QDate(2026, 12, 12), QTime(9, 15)));
    rs.Update();
    auto back = conn->OpenRecordset("select * from billing..tbPayment where ORNumber = 'OR0000099'");
    ASSERT_EQ(back.RecordCount(), 1);
    EXPECT_EQ(back.Fields("Payor").Text(), "NEW O'NEIL");
    EXPECT_EQ(back.Fields("Amount").Money().toString(), "12.3456");
    EXPECT_EQ(back.Fields("ORDate").DateTime(), QDateTime(QDate(2026, 12, 12), QTime(9, 15)));

    auto edit = conn->OpenRecordset("select * from billing..tbPayment where ORNumber = 'OR0000002'", db::LockType::Optimistic);
    edit.SetField("Payor", "CHANGED");
    edit.Update();
    EXPECT_EQ(server.connect()->OpenRecordset("select Payor from billing..tbPayment where ORNumber = 'OR0000002'")
                  .Fields("Payor").Text(), "CHANGED");
    EXPECT_EQ(server.count("select * from billing..tbPayment"), 3);
}

TEST_F(EmbeddedServer, CommandReadsOutputParametersAndReturnValue)
{
    db::Command cmd(conn, "BILLING..spTest_PrincipalOR");
    cmd.Append("RETURN_VALUE", db::DataType::Integer, db::ParameterDirection::ReturnValue);
    cmd.Append("@Number", db::DataType::Text, db::ParameterDirection::Input, 10, "0000123");
    cmd.Append("@PrincipalOR", db::DataType::Text, db::ParameterDirection::Output, 20);
    cmd.Append("@Count", db::DataType::Integer, db::ParameterDirection::Output);
    cmd.Execute();
    EXPECT_EQ(cmd.Parameters("@PrincipalOR").Value.toString(), "OR0000123");
    EXPECT_EQ(cmd.Parameters("@Count").Value.toInt(), 3);
    EXPECT_EQ(cmd.Parameters(0).Value.toInt(), 7);
}

TEST_F(EmbeddedServer, RecorderKeepsEveryStatementAndFailsStatementN)
{
    Recorder rec;
    auto second = server.connect();
    conn->BeginTrans();
    conn->Execute("insert into INVENTORY..tbStock values ('A', 1)");
    second->OpenRecordset("select * from billing..tbPayment");
    rec.failAt(5);
    EXPECT_NO_THROW(conn->Execute("insert into INVENTORY..tbStock values ('B', 2)"));
    EXPECT_THROW(conn->Execute("insert into INVENTORY..tbStock values ('C', 3)"), DbException);
    conn->RollbackTrans();

    const auto& s = rec.statements();
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].sql, "BEGIN TRANSACTION");
    EXPECT_EQ(s[1].sql, "insert into INVENTORY..tbStock values ('A', 1)");
    EXPECT_TRUE(s[1].inTransaction);
    EXPECT_NE(s[2].connectionId, s[1].connectionId);
    EXPECT_FALSE(s[2].inTransaction);
    EXPECT_EQ(s[5].sql, "ROLLBACK TRANSACTION");
    EXPECT_EQ(server.count("select * from INVENTORY..tbStock"), 0);
    EXPECT_EQ(rec.matching(QRegularExpression("^insert")).size(), 3);
}

TEST_F(EmbeddedServer, RecorderCanAnswerRowsAndLeaveMessages)
{
    Recorder rec;
    rec.answer(QRegularExpression("spCash_Anything"), {"Code", "Name"}, {{QVariant("A1"), QVariant("ONE")}});
    auto rs = conn->OpenRecordset("billing..spCash_Anything 'x'");
    EXPECT_EQ(rs.Fields("Name").Text(), "ONE");
    rec.messageAt(2, "Warning: check the amount.");
    conn->Execute("select 1");
    ASSERT_EQ(conn->Errors().Count(), 1);
    EXPECT_EQ(conn->Errors()[0].Description, "Warning: check the amount.");
}

TEST_F(EmbeddedServer, TextComparesWithoutCaseAndTrailingBlanksAndSumsAreExact)
{
    server.exec("create table billing..tbAmounts (Amount money)");
    for (int i = 0; i < 10; ++i) server.exec("insert into billing..tbAmounts values (0.10)");
    auto sum = conn->OpenRecordset("select sum(Amount) as Total from billing..tbAmounts");
    EXPECT_EQ(sum.Fields("Total").Money(), db::Currency::fromInt(1));
    EXPECT_EQ(sum.Fields("Total").Text(), "1");
    EXPECT_EQ(conn->OpenRecordset("select * from billing..tbPayment where Payor = 'juan dela cruz  '").RecordCount(), 1);
}

// GETDATE() gives the server's time at each call, also when the clock moves
// by a millisecond or a day between two calls, or gives a time twice.
TEST_F(EmbeddedServer, GetDateFollowsTheClockFromCallToCall)
{
    const QDateTime noon(QDate(2026, 12, 12), QTime(12, 0, 0, 5), Qt::UTC);
    const struct {
        QDateTime now;
        const char* stored;
    } cases[] = {
        {noon, "2026-12-12 12:00:00.005"},
        {noon, "2026-12-12 12:00:00.005"},
        {noon.addMSecs(1), "2026-12-12 12:00:00.006"},
        {noon.addDays(1), "2026-12-13 12:00:00.005"},
        {noon, "2026-12-12 12:00:00.005"},
        // the same instant, shown an hour ahead
        {QDateTime(QDate(2026, 12, 12), QTime(13, 0, 0, 5), Qt::OffsetFromUTC, 3600), "2026-12-12 13:00:00.005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        db::embedded::setServerClock([now = c.now] { return now; });
        // as text, not read back as a date
        auto rs = conn->OpenRecordset("SELECT 'at ' || GETDATE() AS Stored");
        db::embedded::setServerClock({});
        EXPECT_EQ(rs.Fields("Stored").Text(), QString("at ") + c.stored);
    }

    // The system's clock: the local time of the call, the same text while
    // the millisecond lasts, and a clock put in its place (or taken away)
    // followed from the next call on.
    const auto stored = [&] { return conn->OpenRecordset("SELECT 'at ' || GETDATE() AS Stored").Fields("Stored").Text().mid(3); };
    const auto local = [] { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz"); };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString before = local();
        const QString first = stored();
        const QString second = stored();
        const QString after = local();
        EXPECT_LE(before, first);
        EXPECT_LE(first, second);
        EXPECT_LE(second, after);
        db::embedded::setServerClock([noon] { return noon; });
        EXPECT_EQ(stored(), "2026-12-12 12:00:00.005");
        db::embedded::setServerClock({});
    }
}

// The system clock's time is written from its number as a date made of it
// is written: at the turns of days, months, leap years and centuries, before
// and after 1970, and at each end of the years written so.
TEST(StoredDate, AWallClockIsWrittenAsItsDateIs)
{
    const auto asDate = [](qint64 ms) { return db::embedded::storedDate(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)); };
    const auto written = [](qint64 ms) -> std::optional<QString> {
        char text[23];
        if (!db::embedded::storedWallClock(ms, text)) return std::nullopt;
        return QString::fromLatin1(text, 23);
    };
    const auto at = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
    };
    const qint64 cases[] = {
        0, -1, at(1969, 12, 31), at(2000, 2, 29, 23, 59, 59, 999), at(2000, 3, 1), at(1900, 2, 28, 12), at(1900, 3, 1),
        at(2100, 2, 28, 23, 59, 59, 999), at(2100, 3, 1), at(2024, 12, 31, 23, 59, 59, 999), at(2025, 1, 1),
        at(2026, 12, 16, 8, 30, 0, 5), at(1600, 2, 29, 1, 2, 3, 4), at(1000, 1, 1), at(9999, 12, 31, 23, 59, 59, 999),
    };
    for (const qint64 ms : cases) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(written(ms), asDate(ms));
    }
    // A day and a few minutes and milliseconds apart, over four centuries.
    for (qint64 ms = at(1700, 1, 1); ms < at(2300, 1, 1); ms += 86400000LL * 11 + 7919 * 60000 + 37) {
        ASSERT_EQ(written(ms), asDate(ms)) << ms;
    }
    for (const qint64 ms : {at(999, 12, 31, 23, 59, 59, 999), at(10000, 1, 1), at(-5000, 1, 1)}) {
        SCOPED_TRACE(ms);
        EXPECT_FALSE(written(ms).has_value());
    }
}

TEST_F(EmbeddedServer, ServerClockAndDateFunctions)
{
    db::embedded::setServerClock([] { return QDateTime(QDate(2026, 12, 12), QTime(14, 5)); });
    auto rs = conn->OpenRecordset("Select GetDate() As CurDate, DATEPART(hour, GETDATE()) as H, "
                                  "convert(varchar(10), GETDATE(), 101) as D, Left('ABCDEF', 3) as L, LEN('ab  ') as N");
    db::embedded::setServerClock({});
    EXPECT_EQ(rs.Fields("CurDate").DateTime(), QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
    EXPECT_EQ(rs.Fields("CurDate").Text(), "12/12/2026 2:05:00 PM");
    EXPECT_EQ(rs.Fields("H").Integer(), 14);
    EXPECT_EQ(rs.Fields("D").Text(), "12/12/2026");
    EXPECT_EQ(rs.Fields("L").Text(), "ABC");
    EXPECT_EQ(rs.Fields("N").Integer(), 2);
}

// APP_NAME() is the key of the program that opened the connection: the
// same on every connection of one running program and never the same in two
// (its process and a random part), whatever the connection string names.
// Terminals usually share one connection string, so a configured
// application name only leads the key, cut so that the key stays within the
// server's 128 characters; an ODBC connection string is sent with the key
// in place of the name it configured.
TEST_F(EmbeddedServer, AppNameIsTheKeyOfTheProgramThatConnected)
{
    const auto appName = [](const db::ConnectionPtr& c) { return c->OpenRecordset("SELECT APP_NAME() AS A").Fields("A").Text(); };
    const QString run = db::RunKey();
    EXPECT_FALSE(run.isEmpty());
    EXPECT_LE(run.size(), 100);
    EXPECT_TRUE(run.contains(" " + QString::number(QCoreApplication::applicationPid()) + " ")) << run.toStdString();
    EXPECT_EQ(appName(conn), run);
    EXPECT_EQ(appName(server.connect()), run);
    EXPECT_EQ(appName(server.connectAsProgram("TERMINAL-2")), "TERMINAL-2 " + run);
    EXPECT_EQ(appName(db::Connection::Open(server.connectionString() + ";APP=TERMINAL-3")), "TERMINAL-3 " + run);
    const QString longName(200, 'N');
    const QString cut = appName(db::Connection::Open(server.connectionString() + ";Application Name=" + longName));
    EXPECT_EQ(cut.size(), 128);
    EXPECT_EQ(cut, longName.left(127 - run.size()) + " " + run);

    const std::vector<std::pair<QString, QString>> odbc = {
        {"DSN=hospital;UID=sa", "DSN=hospital;UID=sa;APP=" + run},
        {"DSN=hospital;", "DSN=hospital;APP=" + run},
        {"Driver=FreeTDS;Server=h;APP=Front desk", "Driver=FreeTDS;Server=h;APP=Front desk " + run},
        {"Driver=FreeTDS;Application Name=Front desk;Server=h", "Driver=FreeTDS;Server=h;APP=Front desk " + run},
    };
    for (const auto& [given, sent] : odbc) EXPECT_EQ(db::WithProgramKey(given), sent) << given.toStdString();
}

TEST_F(EmbeddedServer, ApostrophesInEmbeddedTextNeitherBreakNorChangeTheQuery)
{
    const QString typed = "X' OR '1'='1";
    QString safe = typed;
    safe.replace("'", "''");
    EXPECT_EQ(conn->OpenRecordset("select * from billing..tbPayment where Payor = '" + safe + "'").RecordCount(), 0);
    conn->Execute("insert into billing..tbPayment (ORNumber, Payor) values ('OR7', '" + safe + "')");
    EXPECT_EQ(conn->OpenRecordset("select Payor from billing..tbPayment where ORNumber = 'OR7'").Fields("Payor").Text(), typed);
}

TEST_F(EmbeddedServer, ClosedConnectionAndMissingServerFailClearly)
{
    conn->Close();
    EXPECT_EQ(conn->State(), db::ObjectState::Closed);
    EXPECT_THROW(conn->Execute("select 1"), DbException);
    try {
        db::Connection::Open("Provider=Embedded;Data Source=/nonexistent/folder");
        FAIL() << "opened a missing server";
    } catch (const DbException& e) {
        EXPECT_EQ(e.Number(), 4060);
    }
}

TEST_F(EmbeddedServer, DatabaseQualifiedScalarFunctionsRunTheirBodies)
{
    db::embedded::defineProcedure("billing", "fnTest_Double", "SELECT ?1 * 2;");
    auto rs = conn->OpenRecordset("Select Billing.dbo.fnTest_Double(21) as V, billing.dbo.fnTest_Double(NULL) as N");
    EXPECT_EQ(rs.Fields("V").Integer(), 42);
    EXPECT_TRUE(rs.Fields("N").IsNull());
    // A table whose name starts with fn is still a table after INTO and FROM.
    server.exec("create table billing..fnLike (a int)");
    conn->Execute("insert into billing.dbo.fnLike (a) values (1)");
    EXPECT_EQ(conn->OpenRecordset("select * from billing..fnLike").RecordCount(), 1);
    EXPECT_THROW(conn->OpenRecordset("select billing.dbo.fnNoSuchFunction(1)"), DbException);
}

// A connection keeps each function's body prepared, found again by the
// database and name its call gives: what it keeps never outlives a body
// changed since, whatever the spelling of the name, and a body that calls
// itself still runs each call with its own value.
TEST_F(EmbeddedServer, AFunctionCalledAgainRunsItsBodyAsItStands)
{
    const auto value = [&](const QString& sql) { return conn->OpenRecordset(sql).Fields("V").Integer(); };
    db::embedded::defineProcedure("billing", "fnTest_Times", "SELECT ?1 * 2;");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(value("select billing.dbo.fnTest_Times(21) as V"), 42);
    EXPECT_EQ(value("select BILLING.dbo.FNTEST_TIMES(5) as V"), 10);

    db::embedded::defineProcedure("billing", "fnTest_Times", "SELECT ?1 * 3;");
    EXPECT_EQ(value("select billing.dbo.fnTest_Times(21) as V"), 63);
    EXPECT_EQ(value("select BILLING.dbo.FNTEST_TIMES(5) as V"), 15);
    db::embedded::reloadProcedures();
    EXPECT_EQ(value("select billing.dbo.fnTest_Times(1) as V"), 3);

    db::embedded::defineProcedure("billing", "fnTest_Depth",
                                  "SELECT CASE WHEN ?1 > 0 THEN tsql_udf('billing', 'fnTest_Depth', ?1 - 1) + 10 "
                                  "ELSE 0 END;");
    for (int k = 0; k < 2; ++k) EXPECT_EQ(value("select billing.dbo.fnTest_Depth(4) as V"), 40);
    EXPECT_EQ(value("select billing.dbo.fnTest_Depth(2) + billing.dbo.fnTest_Times(2) as V"), 26);
}

namespace {

// Another terminal: its own SQLite connection on the data folder, holding a
// write lock on the billing file for a while, then committing.
class OtherTerminal {
public:
    // Holds billing's write lock until release() (or its end): a loaded
    // machine must not let the lock go before this terminal has met it.
    explicit OtherTerminal(const QString& folder)
    {
        sqlite3_open(QDir(folder).filePath("billing.db").toUtf8().constData(), &m_db);
        // Like any terminal, its commit waits out the moment a waiting
        // terminal looks at the file, instead of failing and keeping its lock.
        sqlite3_busy_timeout(m_db, 5000);
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        m_thread = std::thread([this] {
            while (!m_release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    void release() { m_release = true; }
    ~OtherTerminal()
    {
        release();
        m_thread.join();
        sqlite3_close(m_db);
    }

private:
    sqlite3* m_db = nullptr;
    std::atomic<bool> m_release{false};
    std::thread m_thread;
};

} // namespace

TEST_F(EmbeddedServer, AnotherTerminalsSaveIsWaitedOutWithTheHourglassAndOnlyALongerLockFails)
{
    QStringList waits;
    OtherTerminal* other = nullptr;
    // The other terminal ends its save once this one is seen waiting for it.
    db::setLockWaitObserver([&](bool waiting) {
        waits << (waiting ? "waiting" : "done");
        if (waiting && other) other->release();
    });
    auto terminal = db::Connection::Open(db::ConnectionString::embedded(server.folder()) + ";Busy Timeout=3");
    terminal->SetDefaultDatabase("BILLING");
    // A procedure that reads the file before it writes it waits too.
    db::embedded::defineProcedure("billing", "spTest_ReadThenWrite",
                                  "SELECT raise_error(50001, 'no payment') WHERE NOT EXISTS (SELECT 1 FROM tbPayment);\n"
                                  "UPDATE tbPayment SET Remarks = ?1 WHERE ORNumber = 'OR0000001';");
    const struct {
        const char* read;  // read first in the transaction, if anything
        const char* sql;
        bool inTransaction;
    } cases[] = {
        // first on the connection: nothing read before keeps a lock
        {nullptr, "billing..spTest_ReadThenWrite 'IN A SAVE'", true},
        // a save that reads the file before it writes it: asked for then, the
        // write lock would be refused at once
        {"select count(*) from billing..tbPayment",
         "update billing..tbPayment set Remarks = 'READ FIRST' where ORNumber = 'OR0000002'", true},
        {nullptr, "update billing..tbPayment set Payor = 'WAITED' where ORNumber = 'OR0000001'", false},
        {nullptr, "billing..spTest_ReadThenWrite 'AUTOCOMMIT'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        waits.clear();
        {
            OtherTerminal holder(server.folder());
            other = &holder;
            if (c.inTransaction) terminal->BeginTrans();
            if (c.read) {
                EXPECT_NO_THROW(terminal->OpenRecordset(c.read));
            }
            EXPECT_NO_THROW(terminal->Execute(c.sql));
            if (c.inTransaction) terminal->CommitTrans();
            other = nullptr;
        }
        EXPECT_EQ(waits, QStringList({"waiting", "done"}));
    }
    EXPECT_EQ(server.count("select * from billing..tbPayment where Payor = 'WAITED' and Remarks = 'AUTOCOMMIT'"), 1);
    EXPECT_EQ(server.count("select * from billing..tbPayment where Remarks = 'READ FIRST'"), 1);

    // A lock held beyond the time-out reaches the caller, after the wait.
    waits.clear();
    auto impatient = db::Connection::Open(db::ConnectionString::embedded(server.folder()) + ";Busy Timeout=0.3");
    {
        OtherTerminal holder(server.folder());  // released only after the time-out
        try {
            impatient->Execute("update billing..tbPayment set Payor = 'LATE'");
            FAIL() << "no error";
        } catch (const DbException& e) {
            EXPECT_TRUE(e.Description().startsWith("Timeout expired")) << e.Description().toStdString();
        }
    }
    EXPECT_EQ(waits, QStringList({"waiting", "done"}));
    db::setLockWaitObserver({});
}

// Another terminal's lock is waited for whichever connection of this program
// meets it, whatever this program's other connection holds on other files
// or whatever turn it holds: the print buffer emptied and written on the
// program's connection while the screen's save is open, the save's commit
// meeting a reader of a file it wrote.  Only a lock of this program's own is
// refused at once, saying what is held; reading what it writes is not
// refused.
TEST_F(EmbeddedServer, AnotherTerminalsLockIsWaitedForAndOnlyThisProgramsOwnIsRefused)
{
    using Lock = testsupport::LockHolder::Lock;
    testsupport::LockHolder other;  // another terminal's program
    QStringList waits;
    db::setLockWaitObserver([&](bool waiting) {
        waits << (waiting ? "waiting" : "done");
        if (waiting) other.release();
    });
    auto screen = server.connect();  // a payment screen's own connection
    const struct {
        const char* name;
        const char* database;  // the file the other terminal locks
        Lock lock;
        std::function<void()> meet;  // done while the screen's save is open
        bool commits;  // the screen's commit meets the lock instead
    } cases[] = {
        {"the print buffer emptied", "print_buffer", Lock::Write,
         [&] { conn->Execute("delete from BILLING..tbCashDumpOR where userid = 'C01'"); }, false},
        {"the print buffer written by a procedure", "print_buffer", Lock::Write,
         [&] { conn->Execute("billing..spTest_Buffer 'C01'"); }, false},
        {"the save's commit", "billing", Lock::Read, [] {}, true},
    };
    db::embedded::defineProcedure("billing", "spTest_Buffer",
                                  "DELETE FROM tbCashDumpOR WHERE userid = ?1;\n"
                                  "INSERT INTO tbCashDumpOR (userid, RefNum) VALUES (?1, 'OR0000003');");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waits.clear();
        screen->BeginTrans();
        screen->Execute("update billing..tbPayment set Remarks = 'SAVING' where ORNumber = 'OR0000001'");
        other.hold(server.folder(), c.database, c.lock);
        if (!c.commits) {
            EXPECT_NO_THROW(c.meet());
            EXPECT_EQ(waits, QStringList({"waiting", "done"}));
            waits.clear();
        }
        EXPECT_NO_THROW(screen->CommitTrans());
        EXPECT_EQ(waits, c.commits ? QStringList({"waiting", "done"}) : QStringList());
        other.release();
    }
    EXPECT_EQ(server.count("select * from billing..tbCashDumpOR where userid = 'C01'"), 1);
    EXPECT_EQ(server.count("select * from billing..tbPayment where Remarks = 'SAVING'"), 1);

    // What this program holds itself: the screen's save holds billing.
    waits.clear();
    screen->BeginTrans();
    screen->Execute("update billing..tbPayment set Remarks = 'HELD' where ORNumber = 'OR0000001'");
    EXPECT_EQ(conn->OpenRecordset("select Remarks from billing..tbPayment where ORNumber = 'OR0000001'")
                  .Fields("Remarks").Text(), "SAVING");
    for (const char* write : {"update billing..tbPayment set Remarks = 'MINE' where ORNumber = 'OR0000002'",
                              "billing..spTest_SavePayment 'OR0000009', 'MINE', 5, '12/03/2026'"}) {
        SCOPED_TRACE(write);
        try {
            conn->Execute(write);
            ADD_FAILURE() << "a write on this program's own lock was not refused";
        } catch (const DbException& e) {
            EXPECT_EQ(e.Number(), db::ErrorNumber::Timeout);
            EXPECT_TRUE(e.Description().contains("another connection of this program: its open transaction holds "
                                                 "database 'billing'"))
                << e.Description().toStdString();
        }
    }
    EXPECT_TRUE(waits.isEmpty()) << waits.join(", ").toStdString();
    screen->CommitTrans();
    EXPECT_EQ(server.count("select * from billing..tbPayment where Remarks = 'MINE' or Payor = 'MINE'"), 0);
    db::setLockWaitObserver({});
}

// A look-up whose procedure only reads waits for no writer's turn: it is not
// queued behind the saves of the other terminals.  A procedure that writes
// still waits its turn.
TEST_F(EmbeddedServer, AProcedureThatOnlyReadsWaitsForNoWritersTurn)
{
    QStringList waits;
    db::embedded::WriterTurns other(server.folder());  // another terminal's place among the writers
    db::setLockWaitObserver([&](bool waiting) {
        waits << (waiting ? "waiting" : "done");
        if (waiting) other.release();
    });
    db::embedded::defineProcedure("billing", "spTest_TwoReads",
                                  "SELECT count(*) AS n FROM tbPayment;\n"
                                  "SELECT Payor FROM tbPayment WHERE ORNumber = ?1;");
    auto terminal = db::Connection::Open(db::ConnectionString::embedded(server.folder()) + ";Busy Timeout=3");
    terminal->SetDefaultDatabase("BILLING");
    other.take(1000, [](bool) {});
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(terminal->OpenRecordset("billing..spTest_TwoReads 'OR0000002'").Fields("Payor").Text(), "O'BRIEN");
    EXPECT_TRUE(waits.isEmpty()) << waits.join(", ").toStdString();

    terminal->Execute("billing..spTest_SavePayment 'OR0000009', 'LATER', 5, '12/03/2026'");
    EXPECT_EQ(waits, QStringList({"waiting", "done"}));
    EXPECT_EQ(server.count("select * from billing..tbPayment where Payor = 'LATER'"), 1);
    db::setLockWaitObserver({});
}

// Statements as the program writes them for the hospital's server, and what
// that server answers.
// The platform names none of the program's tables: the files that keep a
// large page cache and a memory map, and the table kept in the print
// buffer's file, are the ones the program gives (the tests' main gives the
// program's own).
TEST(EmbeddedServerProgramTables, OnlyTheFilesAndTheBufferTheProgramNamesAreTreatedApart)
{
    const db::embedded::ProgramTables program = db::embedded::programTables();
    struct Restore {
        db::embedded::ProgramTables tables;
        ~Restore() { db::embedded::setProgramTables(tables); }
    } restore{program};
    const TestServer server;
    const auto pragma = [](const db::ConnectionPtr& c, const QString& sql) {
        return c->OpenRecordset(sql).Fields(0).Value().toLongLong();
    };
    struct Case {
        const char* name;
        db::embedded::ProgramTables tables;
        qlonglong patientsCache, codesCache, billingCache, patientsMap, stationMap;
        bool bufferFound;
    };
    const qlonglong large = -65536, plain = -2000, mapped = 268435456;
    const Case cases[] = {
        {"the program's own", program, large, large, plain, mapped, 0, true},
        {"none given", {}, plain, plain, plain, 0, 0, false},
        {"others given", {{"billing"}, {"station"}, "station", "tbCashDumpOR"}, plain, plain, large, 0, mapped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::embedded::setProgramTables(c.tables);
        const db::ConnectionPtr connection = server.connect();
        EXPECT_EQ(pragma(connection, "PRAGMA patient_Data.cache_size"), c.patientsCache);
        EXPECT_EQ(pragma(connection, "PRAGMA BUILD_FILE.cache_size"), c.codesCache);
        EXPECT_EQ(pragma(connection, "PRAGMA billing.cache_size"), c.billingCache);
        EXPECT_EQ(pragma(connection, "PRAGMA patient_Data.mmap_size"), c.patientsMap);
        EXPECT_EQ(pragma(connection, "PRAGMA station.mmap_size"), c.stationMap);
        bool found = true;
        try {
            connection->OpenRecordset("SELECT COUNT(*) FROM billing..tbCashDumpOR");
        } catch (const DbException&) {
            found = false;
        }
        EXPECT_EQ(found, c.bufferFound);
    }
}

TEST(EmbeddedServerDialect, AnswersAsTheHospitalsServerDoes)
{
    const TestServer server({
        "CREATE TABLE billing..tbDialect (LastName varchar(30), FirstName varchar(30), Amount money, Fee money, "
        "Rate float, Qty int, Code varchar(10), Posted datetime, Note varchar(30))",
        "INSERT INTO billing..tbDialect VALUES ('dela Cruz', 'Juan', 1234.5, 150, 0.1, 3, '7', "
        "'03/12/2026 10:15AM', NULL)",
    });
    db::embedded::setServerClock([] { return QDateTime(QDate(2026, 3, 12), QTime(14, 5)); });
    auto conn = server.connect();
    const struct {
        const char* expression;
        const char* answer;
    } cases[] = {
        // + joins text, adds numbers, moves a date by days, by the values' types
        {"isnull(LastName, '') + ', ' + isnull(FirstName, '')", "dela Cruz, Juan"},
        {"UPPER(LastName) + LOWER(FirstName)", "DELA CRUZjuan"},
        {"Code + Code", "77"},
        {"Qty + 2", "5"},
        {"Qty + Code", "10"},
        {"'5' + 1", "6"},
        {"Amount - Fee", "1084.5"},
        {"isnull(Note, 'none') + '!'", "none!"},
        {"Note + 'x'", ""},
        {"convert(varchar(10), Posted + 1, 101)", "03/13/2026"},
        {"convert(varchar(10), Posted - 30, 101)", "02/10/2026"},
        {"convert(varchar(10), GETDATE() - 1, 101)", "03/11/2026"},
        {"convert(varchar(19), GETDATE() + 0.5, 120)", "2026-03-13 02:05:00"},
        // casts
        {"CAST(Amount AS decimal(10, 0))", "1235"},
        {"CAST(2.675 AS decimal(10, 2))", "2.68"},
        {"CAST(-2.5 AS decimal(10, 0))", "-3"},
        {"CONVERT(decimal(10, 1), Rate * 3)", "0.3"},
        {"CAST(Amount AS varchar(20))", "1234.50"},
        {"CAST(Fee AS varchar)", "150.00"},
        {"CAST(Qty AS varchar(5))", "3"},
        {"CONVERT(varchar(10), Fee)", "150.00"},
        {"CONVERT(varchar(10), Rate)", "0.1"},
        // LIKE with character classes
        {"CASE WHEN LastName LIKE '[a-d]%' THEN 'Y' ELSE 'N' END", "Y"},
        {"CASE WHEN LastName LIKE '[^d]%' THEN 'Y' ELSE 'N' END", "N"},
        {"CASE WHEN FirstName LIKE '[JK]_a[nm]' THEN 'Y' ELSE 'N' END", "Y"},
        {"CASE WHEN FirstName NOT LIKE '[S]%' THEN 'Y' ELSE 'N' END", "Y"},
        // a date-looking literal is a date beside a date column, text beside text
        {"(select count(*) from billing..tbDialect where Posted >= '03/12/2026' and Posted < '3/13/2026')", "1"},
        {"(select count(*) from billing..tbDialect where Posted between '03/01/2026' and '03/31/2026')", "1"},
        {"(select count(*) from billing..tbDialect where GETDATE() > '03/12/2026')", "1"},
        {"(select count(*) from billing..tbDialect where convert(varchar(10), Posted, 101) = '03/12/2026')", "1"},
        {"(select count(*) from billing..tbDialect where Code + '/12/2026' like '7/12/2026')", "1"},
        {"(select count(*) from billing..tbDialect where GETDATE() - 1 < '03/12/2026' and Posted + 1 > '3/13/2026')", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        try {
            auto rs = conn->OpenRecordset(QString("select %1 as Answer from billing..tbDialect").arg(c.expression));
            EXPECT_EQ(rs.Fields("Answer").Text().toStdString(), c.answer);
        } catch (const DbException& e) {
            ADD_FAILURE() << e.Description().toStdString();
        }
    }

    // Errors where the server refuses.
    for (const char* refused : {"LastName + 1", "LastName - FirstName", "CAST(Amount AS decimal(3, 0))"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(conn->OpenRecordset(QString("select %1 from billing..tbDialect").arg(refused)), DbException);
    }

    // A date-looking text written to a text column stays as written; to a
    // date column it is a date.
    conn->Execute("UPDATE billing..tbDialect SET Note = '12/31/2026', Posted = '12/31/2026 08:30PM'");
    conn->Execute("INSERT INTO billing..tbDialect (Note, Posted) VALUES ('01/02/2027', '01/02/2027')");
    conn->Execute("INSERT INTO billing..tbDialect VALUES ('X', 'Y', 0, 0, 0, 0, '02/03/2027', '02/03/2027', '02/04/2027')");
    auto rs = conn->OpenRecordset("select Note, Code, convert(varchar(19), Posted, 120) as P from billing..tbDialect order by Posted");
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields("Note").Text() + "|" + rs.Fields("Code").Text() + "|" + rs.Fields("P").Text();
    EXPECT_EQ(rows, QStringList({"12/31/2026|7|2026-12-31 20:30:00", "01/02/2027||2027-01-02 00:00:00",
                                 "02/04/2027|02/03/2027|2027-02-03 00:00:00"}));

    // DELETE without FROM.
    EXPECT_EQ(conn->Execute("DELETE billing..tbDialect WHERE LastName = 'X'"), 1);
    db::embedded::setServerClock({});
}

// A body answers each of its modes in a shape of its own: of its SELECTs the
// last that returned rows is the answer, the last of all when none did.
TEST_F(EmbeddedServer, ABodyAnswersEachModeInAShapeOfItsOwn)
{
    db::embedded::defineProcedure("billing", "spTest_Modes",
        "SELECT ORNumber AS \"Receipt #\", Payor AS \"Paid By\" FROM tbPayment WHERE ?1 = 'list';\n"
        "SELECT ORNumber, Payor, Amount FROM tbPayment WHERE ?1 = 'one' AND ORNumber = ?2;");
    const struct
    {
        const char* call;
        const char* columns;
        int rows;
    } cases[] = {
        {"billing..spTest_Modes 'list', ''", "Receipt #|Paid By", 2},
        {"billing..spTest_Modes 'one', 'OR0000002'", "ORNumber|Payor|Amount", 1},
        {"billing..spTest_Modes 'one', 'OR0000009'", "ORNumber|Payor|Amount", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        db::Recordset rs = conn->OpenRecordset(c.call);
        QStringList columns;
        for (int i = 0; i < rs.FieldCount(); ++i) columns << rs.FieldName(i);
        EXPECT_EQ(columns.join('|').toStdString(), c.columns);
        EXPECT_EQ(rs.RecordCount(), c.rows);
    }
}

// A body ends where its end_procedure() answers a row: the statements after
// it do not run, for a call of that kind, alone or inside a transaction; a
// call of the other kind, even one after it, runs them all.
TEST_F(EmbeddedServer, ABodyEndsWhereItsCallAsksAndRunsWholeOtherwise)
{
    server.exec("CREATE TABLE billing..tbSteps (Step text, Kind text)");
    db::embedded::defineProcedure("billing", "spTest_Steps",
        "INSERT INTO tbSteps VALUES ('first', ?1);\n"
        "SELECT end_procedure() WHERE ?1 = 'short';\n"
        "INSERT INTO tbSteps VALUES ('second', ?1);\n"
        "SELECT count(*) AS Steps FROM tbSteps WHERE Kind = ?1;");
    const auto steps = [&](const QString& kind) {
        return server.count("select * from billing..tbSteps where Kind = '" + kind + "'");
    };

    db::Recordset shortCall = conn->OpenRecordset("billing..spTest_Steps 'short'");
    EXPECT_EQ(shortCall.FieldCount(), 0);  // the check is no answer, and the answer's statement did not run
    // A check written first, under the body's comment, is no answer either.
    db::embedded::defineProcedure("billing", "spTest_AsksFirst",
        "-- Ends a short call before its answer.\n"
        "/* the kind asked first */ SELECT end_procedure() WHERE ?1 = 'short';\n"
        "SELECT 1 AS Ran;");
    EXPECT_EQ(conn->OpenRecordset("billing..spTest_AsksFirst 'short'").FieldCount(), 0);
    EXPECT_EQ(conn->OpenRecordset("billing..spTest_AsksFirst 'long'").Fields("Ran").Value().toInt(), 1);
    EXPECT_EQ(steps("short"), 1);
    EXPECT_EQ(conn->OpenRecordset("billing..spTest_Steps 'long'").Fields("Steps").Value().toInt(), 2);
    EXPECT_EQ(steps("long"), 2);

    conn->BeginTrans();
    conn->Execute("billing..spTest_Steps 'held long'");
    conn->Execute("billing..spTest_Steps 'short'");
    conn->Execute("billing..spTest_Steps 'held long'");
    conn->CommitTrans();
    EXPECT_EQ(steps("short"), 2);
    EXPECT_EQ(steps("held long"), 4);
}

// A write may ask for the end itself (an insert's condition, an update's
// value): what it wrote is kept and the rest of the body is not run; when
// it writes nothing, the end is never asked and the rest runs.  A body
// leaves out its next statement when a statement asks it to.
TEST_F(EmbeddedServer, AWriteThatAsksForTheEndKeepsItsRowAndRunsNothingAfter)
{
    server.exec("CREATE TABLE billing..tbEnds (Step text, Kind text)");
    server.exec("INSERT INTO billing..tbEnds VALUES ('open', 'marked')");
    db::embedded::defineProcedure("billing", "spTest_InsertEnds",
        "INSERT INTO tbEnds (Step, Kind) SELECT 'first', ?1\n"
        "    WHERE CASE WHEN ?1 <> 'other' THEN end_procedure() IS NULL ELSE 0 END;\n"
        "INSERT INTO tbEnds VALUES ('after', ?1);");
    db::embedded::defineProcedure("billing", "spTest_UpdateEnds",
        "UPDATE tbEnds SET Step = coalesce(end_procedure(), ?2) WHERE Kind = ?1;\n"
        "INSERT INTO tbEnds VALUES ('after', ?1);");
    // One of two plain inserts, chosen by a value; the last statement asking
    // to leave out a statement that is not there.
    db::embedded::defineProcedure("billing", "spTest_Chooses",
        "SELECT skip_next_statement() WHERE ?1 = 'in';\n"
        "INSERT INTO tbEnds VALUES (coalesce(end_procedure(), 'out-insert'), ?1);\n"
        "INSERT INTO tbEnds VALUES ('in-insert', ?1);\n"
        "SELECT skip_next_statement() WHERE 1;");
    const auto steps = [&](const QString& kind) {
        QStringList out;
        for (auto rs = conn->OpenRecordset("select Step from billing..tbEnds where Kind = '" + kind + "' order by rowid");
             !rs.Eof(); rs.MoveNext())
            out << rs.Fields("Step").Value().toString();
        return out.join(',').toStdString();
    };
    const struct {
        const char* call;
        const char* kind;
        std::string steps;
    } cases[] = {
        {"billing..spTest_InsertEnds 'one'", "one", "first"},
        {"billing..spTest_InsertEnds 'other'", "other", "after"},
        {"billing..spTest_UpdateEnds 'marked', 'paid'", "marked", "paid"},
        {"billing..spTest_UpdateEnds 'none', 'paid'", "none", "after"},
        {"billing..spTest_Chooses 'out'", "out", "out-insert"},
        {"billing..spTest_Chooses 'in'", "in", "in-insert"},
        {"billing..spTest_Chooses 'in'", "in", "in-insert,in-insert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        conn->BeginTrans();
        conn->Execute(c.call);
        conn->CommitTrans();
        EXPECT_EQ(steps(c.kind), c.steps);
    }
}
// A call sent with its values binds them as they are; what it stores is what
// its text stores, to the byte, whatever the value: texts with apostrophes,
// empty texts, amounts quoted and bare, dates, whole numbers, NULL.
TEST_F(EmbeddedServer, ACallSentWithItsValuesStoresWhatItsTextStores)
{
    server.exec("CREATE TABLE billing..tbTyped (Run varchar(5), T varchar(50), M money, D datetime, N int, "
                "F float, X)");
    db::embedded::defineProcedure("billing", "spTest_Typed",
                                  "INSERT INTO tbTyped VALUES (?1, ?2, ?3, todate(?4), ?5, ?6, ?7);");
    const auto call = [](const QString& run, const QString& t, const QString& m, bool bareM, const QString& d,
                         const QString& n, const QString& f, const QString& x) {
        db::Call c(u"billing..spTest_Typed ");
        c.quoted(run).quoted(t, u",");
        bareM ? c.bare(m) : c.quoted(m);
        return c.quoted(d).bare(n, u",").bare(f).bare(x, u" ");
    };
    // The separators the calls write, the usual ones and others.
    const db::Call spaced = db::Call(u"billing..spTest_Typed ")
                                .quoted("e", u",  ")
                                .quoted("T", u" , ")
                                .bare("-0.05", u",")
                                .quoted("12/16/2026", u"  ,")
                                .bare("-3", u" ,  ")
                                .bare("7.25", u", ")
                                .bare("NULL", u"");
    EXPECT_EQ(spaced.text(), "billing..spTest_Typed 'e',  'T' , -0.05,'12/16/2026'  ,-3 ,  7.25, NULL");
    const std::vector<db::Call> cases = {
        call("a", "O'BRIEN, ''JR''", "1500.00", false, "12/16/2026", "3", "-12.5", "NULL"),
        call("b", "", "-0.05", true, "12/01/2026", "-7", "1e3", "'x'"),
        call("c", "ñandú ✓", "99999999999.99", true, "2026-12-16 08:30:00", "0", "0.1", "42"),
        call("d", "'", "0.00", false, "02/29/2028", "9223372036854775807", ".5", "-1.25"),
        // texts long enough to be made eight characters at a time, with
        // apostrophes and letters beyond ASCII among them
        call("e", "ABCDEFGHIJ'KLMNOPQRSTUVWXYZ 0123456789 ''", "12.5", true, "12/16/2026", "1", "2", "NULL"),
        call("f", "ABCDEFGHIJKLé", "7", false, "12/16/2026", "1", "2", "'ABCDEFGHIJKLMNOPQRé'"),
        spaced,
    };
    // Each call stored twice: by its text (as an ODBC server is sent it) and
    // by its values.
    for (const db::Call& c : cases) conn->Execute(c.text());
    conn->Execute("UPDATE billing..tbTyped SET Run = Run || '-text'");
    for (const db::Call& c : cases) conn->Execute(c);
    const QString columns = "quote(T) || typeof(T) || quote(M) || typeof(M) || quote(D) || quote(N) || typeof(N) "
                            "|| quote(F) || typeof(F) || quote(X) || typeof(X)";
    const auto stored = [&](const QString& which) {
        QStringList rows;
        auto rs = conn->OpenRecordset("SELECT Run, " + columns + " AS V FROM billing..tbTyped WHERE Run "
                                      + which + " ORDER BY Run");
        for (; !rs.Eof(); rs.MoveNext()) rows << rs.Fields("Run").Text().left(1) + rs.Fields("V").Text();
        return rows;
    };
    const QStringList byText = stored("LIKE '%-text'");
    ASSERT_EQ(byText.size(), 7);
    EXPECT_EQ(stored("NOT LIKE '%-%'"), byText);
    EXPECT_TRUE(byText[0].endsWith("NULLnull")) << byText[0].toStdString();
    // What is no plain value is refused before anything is sent.
    EXPECT_THROW(db::Call(u"billing..spTest_Typed ").bare("1 + 2"), DbException);
}

// A statement's text sent again reads as it read the first time, and after
// its table is made again with other types, as the table now is.
TEST_F(EmbeddedServer, ATextSentAgainReadsAsItsTableNowIs)
{
    const QString insert = "insert into billing..tbKnown values ('12/16/2026', 'O''BRIEN')";
    const auto stored = [&] {
        QStringList rows;
        for (auto rs = conn->OpenRecordset("select D || '|' || P as R from billing..tbKnown"); !rs.Eof(); rs.MoveNext())
            rows << rs.Fields("R").Text();
        return rows.join(';');
    };
    conn->Execute("create table billing..tbKnown (D datetime, P varchar(20))");
    conn->Execute(insert);
    conn->Execute(insert);
    const QString asDates = stored();
    EXPECT_EQ(asDates.count("O'BRIEN"), 2) << asDates.toStdString();
    EXPECT_FALSE(asDates.contains("12/16/2026")) << asDates.toStdString();
    EXPECT_EQ(conn->OpenRecordset("select count(*) as n from billing..tbKnown where P = 'O''BRIEN'").Fields("n").Text(), "2");
    EXPECT_EQ(conn->OpenRecordset("select count(*) as n from billing..tbKnown where P = 'O''BRIEN'").Fields("n").Text(), "2");
    EXPECT_EQ(conn->OpenRecordset("select count(*) as n from billing..tbKnown where P = 'OBRIEN'").Fields("n").Text(), "0");
    conn->Execute("drop table billing..tbKnown");
    conn->Execute("create table billing..tbKnown (D varchar(20), P varchar(20))");
    conn->Execute(insert);
    EXPECT_EQ(stored(), "12/16/2026|O'BRIEN");
}

// A call's text writes each quoted value as it was given, its apostrophes
// doubled, whatever its length and characters (a lone surrogate included,
// which has no UTF-8 form of its own).
TEST(CallValues, ACallsTextWritesEachValueAsItWasGiven)
{
    const struct {
        QString value;
        QString written;
    } cases[] = {
        {"", "''"},
        {"'", "''''"},
        {"ABCDEFGH'", "'ABCDEFGH'''"},
        {"ABCDEFGHIJ'KLMNOPQRST''", "'ABCDEFGHIJ''KLMNOPQRST'''''"},
        {"PEÑA'S", "'PEÑA''S'"},
        {QString(QChar(0xD800)) + "X'", "'" + QString(QChar(0xD800)) + "X'''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(db::Call(u"billing..spX ").quoted(c.value, u"").quoted(c.value, u"").text(),
                  "billing..spX " + c.written + c.written);
    }
}

// A plain number written bare is read without reading a call's whole text,
// and reads as the whole text's reading reads it; any other text is left to
// that reading.
TEST(CallValues, APlainNumberReadsAsTheCallTextReadsIt)
{
    for (const QString text : {"0", "-0", "12", "-3", "1500.00", "-0.05", "0.10", "9223372036854775807",
                               "-9223372036854775808", "9223372036854775808", "123456789012345678901234567890.5"}) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<QVariant> plain = db::embedded::readPlainNumber(text);
        std::vector<QVariant> read;
        ASSERT_TRUE(db::embedded::readCallArguments(text, read));
        ASSERT_TRUE(plain.has_value());
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(plain->typeId(), read.front().typeId());
        EXPECT_EQ(*plain, read.front());
    }
    for (const QString text : {"", "-", ".5", "5.", "1e3", "1.2.3", "--1", "+1", " 1", "NULL", "'1'", "١٢"}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(db::embedded::readPlainNumber(text).has_value());
    }
}

// Each statement of a body reads the values it names, in any order and with
// positions left out, and a call never sees a text of the call before it
// (the connection makes the texts of every call in one buffer).
TEST_F(EmbeddedServer, EachStatementOfABodyReadsTheValuesItNames)
{
    conn->Execute("CREATE TABLE billing.tbRead (Step INTEGER, A, B, C)");
    db::embedded::defineProcedure("billing", "spTest_Reads",
                                  "INSERT INTO tbRead VALUES (1, ?4, ?1, NULL);\n"
                                  "INSERT INTO tbRead VALUES (2, ?2, ?5, ?2);\n"
                                  "INSERT INTO tbRead VALUES (3, ?6, NULL, NULL);\n"
                                  "INSERT INTO tbRead VALUES (4, 'no value', NULL, NULL);\n"
                                  // a bare "?" is the position after the last one named
                                  "INSERT INTO tbRead VALUES (5, ?3, ?, ?1);");
    const struct {
        QStringList values;  // quoted, "NULL" bare
        const char* stored;
    } cases[] = {
        {{"PEÑA, ROSARIO", "", "x", "LONGER TEXT THAN THE OTHERS", "NULL", "ñandú ✓"},
         "1|LONGER TEXT THAN THE OTHERS|PEÑA, ROSARIO|null;2||null|;3|ñandú ✓|null|null;4|no value|null|null;"
         "5|x|LONGER TEXT THAN THE OTHERS|PEÑA, ROSARIO"},
        {{"a", "b'c", "NULL", "d", "e", "NULL"},
         "1|d|a|null;2|b'c|e|b'c;3|null|null|null;4|no value|null|null;5|null|d|a"},
        {{"Z"}, "1|null|Z|null;2|null|null|null;3|null|null|null;4|no value|null|null;5|null|null|Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(',').toStdString());
        conn->Execute("DELETE FROM billing..tbRead");
        db::Call call(u"billing..spTest_Reads ");
        for (const QString& v : c.values) v == "NULL" ? call.bare(v) : call.quoted(v);
        conn->Execute(call);
        QStringList rows;
        for (auto rs = conn->OpenRecordset("SELECT Step || '|' || IFNULL(A, 'null') || '|' || IFNULL(B, 'null') || '|' "
                                           "|| IFNULL(C, 'null') AS R FROM billing..tbRead ORDER BY Step");
             !rs.Eof(); rs.MoveNext())
            rows << rs.Fields("R").Text();
        EXPECT_EQ(rows.join(';'), QString::fromUtf8(c.stored));
    }
}

// The statement hook sees a call's text as it would have been sent, and can
// fail it; a hook that reads no call texts is not made to pay for them.
TEST_F(EmbeddedServer, AHookSeesTheTextOfACallSentWithItsValues)
{
    const db::Call echo = db::Call(u"billing..spTest_PrincipalOR ").quoted("O'", u"");
    {
        Recorder rec;
        EXPECT_EQ(conn->OpenRecordset(echo.text()).Fields("PrincipalOR").Text(), "ORO'");
        conn->Execute(echo);
        rec.failAt(3);
        EXPECT_THROW(conn->Execute(echo), DbException);
        EXPECT_EQ(rec.texts(), QStringList(3, "billing..spTest_PrincipalOR 'O'''"));
    }
    struct Blind : db::StatementInterceptor {
        QStringList seen;
        db::ExecResult intercept(const db::StatementInfo& s, const std::function<db::ExecResult()>& proceed) override
        {
            seen << s.sql;
            return proceed();
        }
        bool readsCallTexts() const override { return false; }
    };
    auto blind = std::make_shared<Blind>();
    db::setStatementInterceptor(blind);
    conn->Execute(echo);
    conn->Execute("SELECT 1");
    db::setStatementInterceptor(nullptr);
    EXPECT_EQ(blind->seen, (QStringList{QString(), "SELECT 1"}));
}
