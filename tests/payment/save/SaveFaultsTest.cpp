// The save of a receipt when the server fails it at the worst moments: a
// commit that takes effect but reports an error, a crash between the commits
// of two database files, the admission warning on screen while other
// cashiers save, and a link to the server lost between or inside saves.
#include "SaveWorld.h"

#include "support/JournalFault.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

using namespace savetest;

namespace {

const QString storedWhole = "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1";
const QString storedNothing = "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0";
const QStringList savedDone = {"disable total", "change", "number OR001202I", "reset"};

// A second payment, unlike the first, on the number the screen shows.
void secondPayment(FakeScreen& screen)
{
    const QString number = screen.entry.receiptNumber;
    screen.completePayment();
    screen.entry.payor = "ANA CRUZ";
    screen.entry.receiptNumber = number;
    screen.applied.SetRows(0);
}

QString payorOf(const testsupport::TestServer& server, const QString& receipt)
{
    db::Recordset rs = server.connect()->OpenRecordset(
        "select PaymentFrom from billing..tbCashORMaster where RefNum = '" + receipt + "'");
    return rs.Eof() ? QString() : rs.Fields("PaymentFrom").Text();
}

} // namespace

// The commit takes effect and then reports an error: through the recorder,
// and for real with the super-journal deleted (the commit point of a save
// that writes billing and station) before the I/O error is reported.  The
// save reads the receipt back, finds it stored and goes on as saved, once.
TEST(SaveFaults, ACommitThatTakesEffectButFailsIsFoundStoredAndCountedOnce)
{
    enum class Fault { RecorderAfterCommit, SuperJournalDeletedThenIoError };
    for (Fault fault : {Fault::RecorderAfterCommit, Fault::SuperJournalDeletedThenIoError}) {
        SCOPED_TRACE(fault == Fault::RecorderAfterCommit ? "recorder" : "I/O error");
        SaveWorld world;
        world.screen.completePayment();
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        std::unique_ptr<testsupport::JournalFault> io;
        if (fault == Fault::RecorderAfterCommit) {
            rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        } else {
            io = std::make_unique<testsupport::JournalFault>(1, testsupport::JournalFault::Mode::FailAfterDeleting);
            world.screen.connection = world.server().connect();
        }

        const auto result = world.save();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        if (io) {
            EXPECT_TRUE(io->deleted().startsWith("catalogue.db-mj")) << io->deleted().toStdString();
        }
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(world.screen.done, savedDone);
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedWhole);
        EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
        EXPECT_EQ(world.printing.jobs.size(), 1u);
        // The master row was read on a connection other than the screen's.
        const auto& all = rec.statements();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const testsupport::RecordedStatement& s) {
            return s.connectionId != world.screen.connection->id()
                   && s.sql.startsWith("select Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom "
                                       "from billing..tbCashORMaster where RefNum = 'OR001201I'");
        }));

        io.reset();
        rec.clear();
        secondPayment(world.screen);
        ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(payorOf(world.server(), "OR001201I"), "JUAN O`BRIEN");
        EXPECT_EQ(payorOf(world.server(), "OR001202I"), "ANA CRUZ");
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum like 'OR%'"), 2);
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}

// A commit that never reached the server, while another terminal stored its
// own receipt under the number: not taken for this one; saved again, once,
// under the next number.
TEST(SaveFaults, AnotherTerminalsReceiptUnderTheNumberIsNeverTakenForOurs)
{
    ExpectAnotherTerminalsReceiptUnderTheNumberIsNotTakenForOurs<SaveWorld>(
        [](SaveWorld& world) { world.screen.completePayment(); },
        [](const SaveWorld& world) { return world.counters(); }, "1201/50 memory 1201/50", "1203/50 memory 1203/50");
}

// A commit that fails for real (the super-journal cannot be deleted, so
// nothing was committed) is read back too, and found not stored.
TEST(SaveFaults, ACommitThatFailsBeforeItsCommitPointIsNotSaved)
{
    SaveWorld world;
    world.screen.completePayment();
    MessageBoxScript boxes;
    {
        testsupport::JournalFault io(1, testsupport::JournalFault::Mode::FailWithoutDeleting);
        world.screen.connection = world.server().connect();
        EXPECT_EQ(world.save()->outcome, SaveOutcome::NotSaved);
    }
    EXPECT_EQ(boxes.texts(), QStringList({NotSavedMessage}));
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedNothing);
    EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
    EXPECT_EQ(world.save()->outcome, SaveOutcome::Saved);
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedWhole);
}

// A child process saves the receipt and dies at the nth journal deletion of
// its commit, for every n the commit makes: on reopening, the receipt is in
// every file or in none.
TEST(SaveFaults, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    ExpectEachCrashKeepsAllOrNothing(
        [] {
            auto world = std::make_shared<SaveWorld>();
            world->screen.completePayment();
            return CrashRun{[world] {
                                world->screen.connection = world->server().connect();
                                session::Working().DBConnection = world->server().connect();
                                world->save();
                            },
                            [world] { return storedCounts(world->server(), "OR001201I"); }};
        },
        storedWhole, storedNothing);
}

// While the admission warning is on screen another cashier's terminal saves:
// the warning holds no lock.
TEST(SaveFaults, TheAdmissionWarningHoldsNoLock)
{
    SaveWorld world;
    world.screen.completePayment();
    world.screen.entry.idNum = "O260001";

    OtherTerminal other(world.server(), "Warning");
    const auto result = world.save();

    EXPECT_EQ(result->outcome, SaveOutcome::NotSaved);
    EXPECT_EQ(other.texts, QStringList({"Warning, Admission number is for outpatient.", NotSavedMessage}));
    EXPECT_TRUE(other.writeFailed.isEmpty()) << other.writeFailed.toStdString();
    EXPECT_EQ(world.server().count("select * from billing..tbCashReceiptTerminal where TerminalID = 'C02'"), 1);
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedNothing);
}

// The link of the screen's connection is lost: between two saves the second
// begins on a new link and stores its receipt; inside a save the transaction
// is lost with it, the link is opened again and the cashier is told so; and
// when the server cannot be reached the cashier is told that.  The program's
// own connection, which looks the number up, likewise.
TEST(SaveFaults, ALostLinkIsOpenedAgainAndTheCashierToldWhatBecameOfTheSave)
{
    struct Case
    {
        const char* name;
        const char* lostAt;      // the statement whose link is lost
        bool serverAway;         // the server cannot be reached afterwards
        QStringList messages;
        bool stored;
        bool programs = false;   // the program's connection, not the screen's
    };
    const std::vector<Case> cases = {
        {"between two saves", "^BEGIN TRANSACTION$", false, {}, true},
        {"inside the save", "spCash_SaveOR_Master", false, {LinkRestoredMessage}, false},
        {"at the commit", "^COMMIT TRANSACTION$", false, {LinkRestoredMessage}, false},
        {"inside the save, server away", "spCash_SaveOR_Master", true, {ServerUnreachableMessage}, false},
        {"at the commit, server away", "^COMMIT TRANSACTION$", true, {InDoubtMessage("OR001202I")}, false},
        {"at the number look-up", "tbCashORMaster", false, {LinkRestoredMessage}, false, true},
        {"at the number look-up, server away", "tbCashORMaster", true, {ServerUnreachableMessage}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWorld world;
        world.screen.completePayment();
        MessageBoxScript boxes;
        ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
        secondPayment(world.screen);

        // The server goes away by its billing file moving out of reach:
        // connections open keep it, new ones cannot be opened.
        const QString billing = QDir(world.server().folder()).filePath("billing.db");
        testsupport::Recorder rec;
        const int lostOn = (c.programs ? session::Working().DBConnection : world.screen.connection)->id();
        rec.loseConnection(QRegularExpression(c.lostAt), lostOn, [&] {
            if (c.serverAway) {
                ASSERT_TRUE(QFile::rename(billing, billing + ".away"));
            }
        });
        const auto result = world.save();
        if (c.serverAway) {
            ASSERT_TRUE(QFile::rename(billing + ".away", billing));
        }
        EXPECT_EQ(result.has_value(), !c.programs);   // a failed look-up stops the save before it starts

        EXPECT_EQ(boxes.texts(), c.messages);
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001202I'"),
                  c.stored ? 1 : 0);
        EXPECT_EQ(world.counters(), c.stored ? "1203/50 memory 1203/50" : "1202/50 memory 1202/50");
        if (c.stored) {
            EXPECT_EQ(rec.matching(QRegularExpression("^BEGIN TRANSACTION$")).size(), 2);
            continue;
        }
        // Saving again stores the receipt once, on a link opened again.
        ASSERT_EQ(world.save()->outcome, SaveOutcome::Saved);
        EXPECT_EQ(payorOf(world.server(), "OR001202I"), "ANA CRUZ");
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}
