// The Save of the cash-transaction screen when the server fails it at the
// worst moments, as the cashier sees it: a commit that takes effect but
// reports an error, the admission warning on screen while other cashiers
// save, and a link to the server lost between or inside saves.  What the
// engine stores in each fault is ../SaveFaultsTest.cpp.
#include "SaveWorld.h"

#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace savetest;

namespace {

const QString storedWhole = "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1";
const QString storedNothing = "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0";

// A second payment, unlike the first, on the number the screen shows.
void secondPayment(FakeScreen& screen)
{
    const QString number = screen.entry.receiptNumber;
    screen.completePayment();
    screen.entry.payor = "ANA CRUZ";
    screen.entry.receiptNumber = number;
    screen.applied.SetRows(0);
}

} // namespace

// The commit takes effect and then reports an error: the save finds the
// receipt stored, so the cashier is told nothing, the receipt is printed
// once and the screen cleared for the next payment.
TEST(SaveFaults, ACommitThatTakesEffectButFailsPrintsOnceAndClearsTheScreen)
{
    SaveWorld world;
    world.screen.completePayment();
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));

    const auto result = world.save();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(world.screen.done, QStringList({"disable total", "change", "number OR001202I", "reset"}));
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedWhole);
    EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
    EXPECT_EQ(world.printing.jobs.size(), 1u);
}

// Another terminal's lock met as the save empties the print buffer, as it
// prints and as it commits: waited for, stored and printed once, nothing
// shown.
TEST(SaveFaults, AnotherTerminalsLocksAreWaitedFor)
{
    ExpectAnotherTerminalsLocksAreWaitedFor<SaveWorld>(
        [](SaveWorld& w) { w.screen.completePayment(); },
        [](const SaveWorld& w) { return storedCounts(w.server(), "OR001201I"); }, storedWhole);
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

    EXPECT_EQ(result->outcome, SaveOutcome::Refused);
    EXPECT_EQ(other.texts, QStringList({OutpatientAdmissionWarning}));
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
        EXPECT_EQ(PayorOf(world.server(), "OR001202I"), "ANA CRUZ");
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}

// A save that fails for a cause the cashier or the administrator can act on
// (the disk full as the save writes, a database file emptied under the
// running program): the message keeps its text and says the cause on a
// line of its own, and nothing of the receipt is stored.
TEST(SaveFaults, AFullDiskOrAnEmptiedFileIsToldAsTheCauseAndNothingIsStored)
{
    struct Case {
        const char* name;
        bool diskFull;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"the disk full", true, "Cause: the disk holding the data is full. Make room on it."},
        {"station.db emptied", false, "Cause: a database file is damaged (emptied, cut short or not a database)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::DiskFull disk;
        SaveWorld world;
        world.screen.completePayment();
        MessageBoxScript boxes;
        if (c.diskFull) disk.fill();
        else QFile(world.server().folder() + "/station.db").resize(0);
        const std::optional<SaveResult> result = world.save();
        ASSERT_TRUE(result);
        EXPECT_NE(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join("|").toStdString();
        const QStringList lines = boxes.texts()[0].split('\n');
        EXPECT_EQ(lines.value(0), NotSavedMessage);
        EXPECT_TRUE(lines.value(1).startsWith(c.cause)) << boxes.texts()[0].toStdString() << " / "
                                                         << result->error.toStdString();
        EXPECT_TRUE(world.printing.jobs.empty());
        if (c.diskFull) {
            EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedNothing);
        }
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 0);
        EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"), 0);
    }
}
