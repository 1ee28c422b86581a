// A connection when the server fails it: a procedure whose commit meets a
// reader, a rollback that fails, and a link to the server lost outside and
// inside a transaction.  After each, no lock is left behind, nothing is
// reported stored that was not, and the connection works again.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>

using testsupport::Recorder;
using testsupport::TestServer;

namespace {

const QString savePosition = "billing..spCash_UpdatePosition '03/12/2026', 100, 'OR1-OR2', 50, '', '', 0, '', 150";

long positions(const TestServer& server) { return server.count("select * from billing..tbCashPosition"); }

// Another terminal's write to billing, answering whether it got through.
std::string otherTerminalWrites(const TestServer& server)
{
    try {
        server.exec("INSERT INTO billing..tbCashShift (ShiftNum) VALUES ('X')");
        return "written";
    } catch (const db::DbException& e) {
        return e.Description().toStdString();
    }
}

} // namespace

// A procedure of several statements called outside a transaction commits as
// its savepoint is released; a reader on another connection makes that
// release wait and fail.  The call fails whole with a clear error, leaves no
// lock, and a later call stores it once.
TEST(ConnectionFaults, AProcedureWhoseCommitMeetsAReaderFailsWholeAndKeepsNoLock)
{
    TestServer server;
    auto reader = server.connect();
    reader->BeginTrans();
    reader->OpenRecordset("select * from billing..tbCashPosition");

    auto writer = server.connect();
    try {
        writer->Execute(savePosition);
        FAIL() << "the call was reported done while a reader held the file";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Number(), db::ErrorNumber::Timeout) << e.what();
    }
    EXPECT_FALSE(writer->InTransaction());
    reader->RollbackTrans();

    EXPECT_EQ(otherTerminalWrites(server), "written");
    EXPECT_EQ(positions(server), 0);
    writer->Execute(savePosition);
    EXPECT_EQ(positions(server), 1);
}

// The rollback fails (the server never ran it): the connection closes its
// link, which ends the transaction and its locks on the server, and opens a
// new one at its next use with the same default database.
TEST(ConnectionFaults, AFailingRollbackLeavesNoTransactionOpenOnTheServer)
{
    TestServer server;
    auto c = server.connect("INVENTORY");
    Recorder rec;
    rec.failMatching(QRegularExpression("^ROLLBACK TRANSACTION$"));

    c->BeginTrans();
    c->Execute(savePosition);
    EXPECT_THROW(c->RollbackTrans(), db::DbException);
    EXPECT_FALSE(c->InTransaction());

    EXPECT_EQ(otherTerminalWrites(server), "written");
    EXPECT_EQ(positions(server), 0);
    EXPECT_EQ(c->State(), db::ObjectState::Open);
    EXPECT_EQ(c->OpenRecordset("select count(*) as n from tbStockCard").Fields("n").Value().toInt(), 0);
    EXPECT_EQ(c->DefaultDatabase(), "INVENTORY");
}

// A link lost outside a transaction fails its statement and is opened again
// at the next one; inside a transaction every later statement and the commit
// fail without reaching the server, until the rollback; a transaction begun
// on a link found lost begins on a new one; a server out of reach is told
// apart.
TEST(ConnectionFaults, ALostLinkIsOpenedAgainButATransactionNeverContinuesOnIt)
{
    TestServer server;
    auto c = server.connect();
    Recorder rec;

    rec.loseConnection(QRegularExpression("tbCashShift"), c->id());
    EXPECT_THROW(c->Execute("INSERT INTO tbCashShift (ShiftNum) VALUES ('A')"), db::DbException);
    EXPECT_TRUE(c->Lost());
    c->Execute("INSERT INTO tbCashShift (ShiftNum) VALUES ('B')");
    EXPECT_FALSE(c->Lost());
    EXPECT_EQ(server.count("select * from billing..tbCashShift"), 1);

    rec.clear();
    rec.loseConnection(QRegularExpression("spCash_UpdatePosition"), c->id());
    c->BeginTrans();
    c->Execute("INSERT INTO tbCashShift (ShiftNum) VALUES ('C')");
    EXPECT_THROW(c->Execute(savePosition), db::DbException);
    try {
        c->Execute("INSERT INTO tbCashShift (ShiftNum) VALUES ('D')");
        FAIL() << "a statement ran outside its lost transaction";
    } catch (const db::DbException& e) {
        EXPECT_TRUE(db::IsConnectionLost(e.error()));
    }
    EXPECT_THROW(c->CommitTrans(), db::DbException);
    c->RollbackTrans();
    EXPECT_EQ(rec.matching(QRegularExpression("TRANSACTION$")), QStringList({"BEGIN TRANSACTION"}));
    EXPECT_EQ(server.count("select * from billing..tbCashShift"), 1);
    EXPECT_EQ(otherTerminalWrites(server), "written");

    rec.clear();
    rec.loseConnection(QRegularExpression("^BEGIN TRANSACTION$"), c->id());
    c->BeginTrans();
    c->Execute(savePosition);
    c->CommitTrans();
    EXPECT_EQ(rec.matching(QRegularExpression("TRANSACTION$")),
              QStringList({"BEGIN TRANSACTION", "BEGIN TRANSACTION", "COMMIT TRANSACTION"}));
    EXPECT_EQ(positions(server), 1);

    // A link that cannot be opened again says the server cannot be reached,
    // and is opened once it can.
    rec.loseConnection(QRegularExpression("tbCashShift"), c->id());
    EXPECT_THROW(c->Execute("select * from tbCashShift"), db::DbException);
    const QString billing = server.folder() + "/billing.db";
    ASSERT_TRUE(QFile::rename(billing, billing + ".away"));
    try {
        c->Execute("select * from tbCashShift");
        ADD_FAILURE() << "a connection without its server answered";
    } catch (const db::DbException& e) {
        EXPECT_TRUE(db::IsServerUnreachable(e.error())) << e.what();
    }
    ASSERT_TRUE(QFile::rename(billing + ".away", billing));
    EXPECT_EQ(c->OpenRecordset("select * from tbCashShift").RecordCount(), 2);
}
