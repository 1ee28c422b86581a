// Connections the embedded server keeps for the next Open: taken again only
// when closed cleanly, while the program has another connection on the
// folder, and only on the very files and settings a new one would get.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Error.h"
#include "platform/db/embedded/EmbeddedBackend.h"
#include "platform/db/embedded/Procedures.h"
#include "platform/db/embedded/ServerActivity.h"

#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using testsupport::Recorder;
using testsupport::TestServer;

namespace {

const QString kInsertShift = "INSERT INTO billing..tbCashShift (ShiftNum) VALUES ('K')";

int kept(const TestServer& server) { return db::embedded::keptConnections(server.folder()); }

// A receipt the books' check refuses (a tender below zero), and the check's
// call on it, as a posting asks it before its commit.
const QString kBrokenReceipt =
    "INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CashTendered, CheckAmount, UserID, IDNum, Status) "
    "VALUES ('OR900001K', 80, 80, 80, -5, '1001', 'CASH', '')";
const QString kCheckBrokenReceipt = "Billing..spCash_LedgerCheck 'OR900001K', 0";

// A body of several statements that writes, then refuses.
void defineRefusingBody()
{
    db::embedded::defineProcedure("billing", "spTest_WritesThenRefuses",
                                  "INSERT INTO tbCashShift (ShiftNum) VALUES (?1);\n"
                                  "SELECT raise_error(50001, 'Shift ' || ?1 || ' is refused.');");
}

// The process's open files inside the folder.
QStringList filesHeldOpen(const QString& folder)
{
    QStringList held;
    const QString inside = QDir(folder).canonicalPath() + '/';
    const QDir fds("/proc/self/fd");
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.startsWith(inside)) held << target;
    }
    return held;
}

} // namespace

// A connection closed cleanly serves the next Open, with what is stored
// since; when the program's last connection on the folder closes, the kept
// ones close too, and no file of the folder stays open.
TEST(KeptConnections, AConnectionClosedCleanlyIsTakenAgainWhileTheProgramIsOnTheFolder)
{
    TestServer server;
    {
        auto program = server.connect();
        auto posting = server.connect();
        posting->BeginTrans();
        posting->Execute(kInsertShift);
        posting->CommitTrans();
        posting->Close();
        EXPECT_EQ(kept(server), 1);

        // Another terminal's write, seen by the connection taken again.
        auto other = db::Connection::Open(server.connectionString() + ";Pooling=False");
        other->Execute("INSERT INTO billing..tbCashShift (ShiftNum) VALUES ('K2')");
        other->Close();
        EXPECT_EQ(kept(server), 1) << "a connection asked new is neither taken nor kept";

        auto next = server.connect();
        EXPECT_EQ(kept(server), 0);
        EXPECT_EQ(next->OpenRecordset("select * from billing..tbCashShift where ShiftNum in ('K', 'K2')").RecordCount(), 2);
        next->Close();

        // Another program key (application name) is another connection.
        auto another = server.connectAsProgram("OTHER");
        EXPECT_EQ(kept(server), 1);
        EXPECT_EQ(another->OpenRecordset("select APP_NAME() as App").Fields("App").Text().left(5), "OTHER");
        another->Close();
        EXPECT_EQ(kept(server), 2);
    }
    EXPECT_EQ(kept(server), 0);
    EXPECT_EQ(filesHeldOpen(server.folder()), QStringList{});
}

// Whatever failed on a connection, or changed it from what a new one is,
// closes it for good.
TEST(KeptConnections, AConnectionThatMetAFailureOrWasChangedIsNeverKept)
{
    struct Case {
        const char* what;
        std::function<void(db::Connection&, Recorder&)> work;
    };
    const std::vector<Case> cases = {
        {"a statement the server refused",
         [](db::Connection& c, Recorder&) { EXPECT_THROW(c.Execute("select * from billing..tbNoSuchTable"), db::DbException); }},
        {"a statement failed before it ran",
         [](db::Connection& c, Recorder& rec) {
             rec.failMatching(QRegularExpression("tbCashShift"));
             EXPECT_THROW(c.Execute(kInsertShift), db::DbException);
         }},
        {"a commit that took effect but reported failure",
         [](db::Connection& c, Recorder& rec) {
             rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
             c.BeginTrans();
             c.Execute(kInsertShift);
             EXPECT_THROW(c.CommitTrans(), db::DbException);
             c.RollbackTrans();
         }},
        {"a failure injected with a refusal's kind",
         [](db::Connection& c, Recorder& rec) {
             rec.failMatching(QRegularExpression("tbCashShift"), 50090, "Refused", db::Failure::Refused);
             c.BeginTrans();
             EXPECT_THROW(c.Execute(kInsertShift), db::DbException);
             c.RollbackTrans();
         }},
        {"a failure injected after a refusal", [](db::Connection& c, Recorder& rec) {
             c.BeginTrans();
             EXPECT_THROW(c.Execute(kCheckBrokenReceipt), db::DbException);
             rec.failAfter(QRegularExpression("^select 1$"));
             EXPECT_THROW(c.Execute("select 1"), db::DbException);
             c.RollbackTrans();
         }},
        {"a refusal whose rollback failed", [](db::Connection& c, Recorder& rec) {
             rec.failMatching(QRegularExpression("^ROLLBACK TRANSACTION$"));
             c.BeginTrans();
             c.Execute(kInsertShift);
             EXPECT_THROW(c.Execute(kCheckBrokenReceipt), db::DbException);
             EXPECT_THROW(c.RollbackTrans(), db::DbException);
         }},
        {"a refused transaction's commit tried", [](db::Connection& c, Recorder&) {
             c.BeginTrans();
             c.Execute(kInsertShift);
             EXPECT_THROW(c.Execute(kCheckBrokenReceipt), db::DbException);
             EXPECT_THROW(c.CommitTrans(), db::DbException);
             c.RollbackTrans();
         }},
        {"a transaction rolled back", [](db::Connection& c, Recorder&) {
             c.BeginTrans();
             c.Execute(kInsertShift);
             c.RollbackTrans();
         }},
        {"closed inside its transaction", [](db::Connection& c, Recorder&) {
             c.BeginTrans();
             c.Execute(kInsertShift);
         }},
        {"a setting changed", [](db::Connection& c, Recorder&) { c.Execute("PRAGMA billing.synchronous = OFF"); }},
        {"a temporary table made", [](db::Connection& c, Recorder&) { c.Execute("CREATE TEMP TABLE scratch (x int)"); }},
    };
    TestServer server;
    server.exec(kBrokenReceipt);
    auto program = server.connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        {
            Recorder rec;
            auto c = server.connect();
            k.work(*c, rec);
            c->Close();
        }
        EXPECT_EQ(kept(server), 0);
        // And nothing of a failed or rolled-back write is stored.
        EXPECT_EQ(program->OpenRecordset("select * from billing..tbCashShift where ShiftNum = 'K'").RecordCount(),
                  std::string(k.what) == "a commit that took effect but reported failure" ? 1 : 0);
        program->Execute("DELETE FROM billing..tbCashShift WHERE ShiftNum = 'K'");
    }
}

// A posting the server refused (the books' check's breach, a body's own
// RAISERROR, in the posting's transaction or outside one), rolled back, is
// no failure of its connection: it is kept, the next posting takes it and
// stores on it, and nothing of the refused one is stored.
TEST(KeptConnections, ARefusedPostingsConnectionServesTheNextPosting)
{
    struct Case {
        const char* what;
        std::function<void(db::Connection&)> refused;
    };
    const std::vector<Case> cases = {
        {"the books' check, in the transaction",
         [](db::Connection& c) {
             c.BeginTrans();
             c.Execute(kInsertShift);
             EXPECT_THROW(c.Execute(kCheckBrokenReceipt), db::DbException);
             c.RollbackTrans();
         }},
        {"a body of several statements, in the transaction",
         [](db::Connection& c) {
             c.BeginTrans();
             c.Execute("INSERT INTO billing..tbCashShift (ShiftNum) VALUES ('K0')");
             EXPECT_THROW(c.Execute("billing..spTest_WritesThenRefuses 'K'"), db::DbException);
             c.RollbackTrans();
         }},
        {"a body of several statements, outside a transaction",
         [](db::Connection& c) { EXPECT_THROW(c.Execute("billing..spTest_WritesThenRefuses 'K'"), db::DbException); }},
        {"closed inside the refused transaction",
         [](db::Connection& c) {
             c.BeginTrans();
             c.Execute(kInsertShift);
             EXPECT_THROW(c.Execute(kCheckBrokenReceipt), db::DbException);
         }},
    };
    defineRefusingBody();
    TestServer server;
    server.exec(kBrokenReceipt);
    auto program = server.connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto posting = server.connect();
        try {
            posting->Execute(kCheckBrokenReceipt);
            ADD_FAILURE() << "the check refused nothing";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.Number(), 50090);
            EXPECT_EQ(e.Kind(), db::Failure::Refused);
        }
        k.refused(*posting);
        posting->Close();
        EXPECT_EQ(kept(server), 1);
        EXPECT_EQ(program->OpenRecordset("select * from billing..tbCashShift where ShiftNum like 'K%'").RecordCount(), 0);

        auto next = server.connect();
        EXPECT_EQ(kept(server), 0) << "the next posting takes the refused one's connection";
        next->BeginTrans();
        next->Execute("INSERT INTO billing..tbCashShift (ShiftNum) VALUES ('N')");
        next->CommitTrans();
        next->Close();
        EXPECT_EQ(kept(server), 1);
        EXPECT_EQ(program->OpenRecordset("select * from billing..tbCashShift where ShiftNum = 'N'").RecordCount(), 1);
        program->Execute("DELETE FROM billing..tbCashShift WHERE ShiftNum = 'N'");
    }
}

// A posting's connection taken again asks the books' check with what it
// prepared the first time: after a posting committed, and after one the
// check refused and its caller rolled back, the next posting on it prepares
// neither the check nor any of its rules again, nor opens a new connection.
TEST(KeptConnections, TheNextPostingAsksTheCheckWithoutPreparingItAgain)
{
    TestServer server;
    server.exec(kBrokenReceipt);
    server.exec("INSERT INTO billing..tbCashORMaster (RefNum, Amount, CashAmount, CashTendered, UserID, IDNum, Status) "
                "VALUES ('OR900002K', 80, 80, 80, '1001', 'CASH', '')");
    auto program = server.connect();
    const db::embedded::ServerActivity& activity = db::embedded::serverActivity();
    const auto post = [&](const QString& check) {
        auto posting = server.connect();
        posting->BeginTrans();
        posting->Execute(kInsertShift);
        try {
            posting->Execute(check);
            posting->CommitTrans();
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.Number(), 50090);
            posting->RollbackTrans();
        }
        posting->Close();
        program->Execute("DELETE FROM billing..tbCashShift WHERE ShiftNum = 'K'");
    };
    const QString checkSound = "Billing..spCash_LedgerCheck 'OR900002K', 0";
    // The first postings prepare the check, its rules and the rollback.
    post(checkSound);
    post(kCheckBrokenReceipt);
    ASSERT_EQ(kept(server), 1);
    const quint64 connection = activity.lastTransactionBy.load();
    for (const QString& check : {checkSound, kCheckBrokenReceipt, checkSound, checkSound}) {
        SCOPED_TRACE(check.toStdString());
        const quint64 opened = activity.connectionsOpened.load(), taken = activity.connectionsTaken.load();
        const quint64 statements = activity.statementsPrepared.load();
        const quint64 functions = activity.functionBodiesPrepared.load();
        post(check);
        EXPECT_EQ(activity.connectionsOpened.load() - opened, 0u);
        EXPECT_EQ(activity.connectionsTaken.load() - taken, 1u);
        EXPECT_EQ(activity.lastTransactionBy.load(), connection);
        EXPECT_EQ(activity.functionBodiesPrepared.load() - functions, 0u) << "a rule prepared again";
        EXPECT_EQ(activity.statementsPrepared.load() - statements, 0u) << "a statement prepared again";
        EXPECT_EQ(kept(server), 1);
    }
}

// A file put in the place of the one a kept connection holds open (a folder
// restored, the print buffer made again) is read by the next connection, not
// the kept one's old file.
TEST(KeptConnections, AFileReplacedSinceIsReadFromTheNewFile)
{
    TestServer server;
    auto program = server.connect();
    server.connect()->Close();
    ASSERT_EQ(kept(server), 1);

    const QString billing = db::embedded::databaseFile(server.folder(), "billing");
    const QString copy = billing + ".copy";
    ASSERT_TRUE(QFile::copy(billing, copy));
    program->Execute(kInsertShift);  // in the file about to be replaced only
    ASSERT_TRUE(QFile::remove(billing));
    ASSERT_TRUE(QFile::rename(copy, billing));

    auto next = server.connect();
    EXPECT_EQ(next->OpenRecordset("select * from billing..tbCashShift where ShiftNum = 'K'").RecordCount(), 0);
}

// A print buffer damaged while a connection is kept is set aside and made
// again by the next Open, as when nothing is kept.
TEST(KeptConnections, ADamagedPrintBufferIsSetAsideByTheNextOpen)
{
    TestServer server;
    auto program = server.connect();
    server.connect()->Close();
    ASSERT_EQ(kept(server), 1);

    QFile buffer(db::embedded::databaseFile(server.folder(), "print_buffer"));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    buffer.write(QByteArray(4096, 'z'));
    buffer.close();

    auto next = server.connect();
    next->Execute("INSERT INTO billing..tbCashDumpOR (RefNum) VALUES ('OR1')");
    EXPECT_EQ(next->OpenRecordset("select * from billing..tbCashDumpOR").RecordCount(), 1);
    EXPECT_EQ(QDir(server.folder()).entryList({"print_buffer.db.damaged-*"}, QDir::Files).size(), 1);
}
