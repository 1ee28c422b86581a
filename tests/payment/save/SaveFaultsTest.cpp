// The engine's save of a receipt when the server fails it at the worst
// moments: a commit that takes effect but reports an error, a commit that
// never reached the server while another terminal stored its own receipt
// under the number, a commit that fails for real, a crash between the
// commits of two database files, and a link to the server lost between or
// inside saves.
#include "StoreFaults.h"
#include "StoreWorld.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

using namespace savetest;

namespace {

const QString storedWhole = "master 1 lines 3 payments 3 card 1 pr-open 0 notice-paid 1";
const QString storedNothing = "master 0 lines 0 payments 0 card 0 pr-open 1 notice-paid 0";

// A second payment, unlike the first, on the next number of the series.
void secondPayment(CashStoreWorld& world)
{
    world.payment.completePayment();
    world.payment.entry.payor = "ANA CRUZ";
    world.payment.applied.SetRows(0);
    world.nextNumber();
}

} // namespace

// The commit takes effect and then reports an error: through the recorder,
// and for real with the super-journal deleted (the commit point of a save
// that writes billing and station) before the I/O error is reported.  The
// save reads the receipt back, finds it stored and goes on as saved, once.
TEST(SaveFaults, ACommitThatTakesEffectButFailsIsFoundStoredAndCountedOnce)
{
    for (CommitFault fault : CommitFaults) {
        SCOPED_TRACE(NameOf(fault));
        CashStoreWorld world;
        world.payment.completePayment();
        testsupport::Recorder rec;
        auto io = FailTheCommitAfterItTakesEffect(fault, rec, world.payment.connection, world.server());

        const SaveResult result = world.store();
        EXPECT_EQ(result.outcome, SaveOutcome::Saved) << result.error.toStdString();
        EXPECT_FALSE(result.inDoubt);
        if (io) {
            EXPECT_TRUE(io->deleted().startsWith("catalogue.db-mj")) << io->deleted().toStdString();
        }
        EXPECT_TRUE(result.notices.isEmpty());
        EXPECT_EQ(result.receipts, QStringList({"OR001201I"}));
        EXPECT_EQ(world.toPrint.size(), 1u);
        EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedWhole);
        EXPECT_EQ(world.counters(), "1202/50 memory 1202/50");
        // The master row was read on a connection other than the screen's.
        const auto& all = rec.statements();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const testsupport::RecordedStatement& s) {
            return s.connectionId != world.payment.connection->id()
                   && s.sql.startsWith("select Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom "
                                       "from billing..tbCashORMaster where RefNum = 'OR001201I'");
        }));

        io.reset();
        rec.clear();
        secondPayment(world);
        EXPECT_EQ(world.payment.entry.receiptNumber, "OR001202I");
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        EXPECT_EQ(PayorOf(world.server(), "OR001201I"), "JUAN O`BRIEN");
        EXPECT_EQ(PayorOf(world.server(), "OR001202I"), "ANA CRUZ");
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum like 'OR%'"), 2);
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}

// A commit that never reached the server, while another terminal stored its
// own receipt under the number (with this save's very header and another
// slip, or its very lines and another payor): the save does not take that
// receipt for its own; it comes back plainly not saved, hands nothing over
// for printing and moves no counter.  Saved again on the next number, once
// the cashier has agreed to step over the taken one, it is stored once; the
// other terminal's receipt stays untouched.
TEST(SaveFaults, AnotherTerminalsReceiptUnderTheNumberIsNeverTakenForOurs)
{
    for (OtherReceipt other : {OtherReceipt::SameHeaderOtherSlip, OtherReceipt::SameLinesOtherPayor}) {
        SCOPED_TRACE(NameOf(other));
        CashStoreWorld world;
        world.payment.completePayment();
        const QString payor = world.payment.entry.payor;
        testsupport::Recorder rec;
        QStringList theirs;
        AnotherTerminalStoresUnderTheNumber(rec, world.payment.connection->id(), world.server(), other, payor, theirs);

        const SaveResult failed = world.store();
        ASSERT_FALSE(theirs.isEmpty());
        EXPECT_EQ(failed.outcome, SaveOutcome::NotSaved) << failed.error.toStdString();
        EXPECT_TRUE(PlainlyNotSaved(failed)) << failed.error.toStdString();
        EXPECT_TRUE(world.toPrint.empty());
        EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
        const long theirLines =
            world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'");

        QStringList notices;
        EXPECT_EQ(world.nextNumber(&notices), "OR001202I");
        EXPECT_EQ(notices, QStringList({"OR001201I was already used by Maria L. Santos"}));
        const SaveResult retry = world.store();
        EXPECT_EQ(retry.outcome, SaveOutcome::Saved) << retry.error.toStdString();
        EXPECT_EQ(retry.receipts, QStringList({"OR001202I"}));
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001202I' "
                                       "and PaymentFrom = " + services::sql::FreeText(payor)),
                  1);
        EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = 'OR001201I'"),
                  theirLines);
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001201I'"), 1);
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}

// A commit that fails for real (the super-journal cannot be deleted, so
// nothing was committed) is read back too, and found not stored.
TEST(SaveFaults, ACommitThatFailsBeforeItsCommitPointIsNotSaved)
{
    CashStoreWorld world;
    world.payment.completePayment();
    {
        testsupport::JournalFault io(1, testsupport::JournalFault::Mode::FailWithoutDeleting);
        world.payment.connection = world.server().connect();
        const SaveResult failed = world.store();
        EXPECT_EQ(failed.outcome, SaveOutcome::NotSaved);
        EXPECT_TRUE(PlainlyNotSaved(failed)) << failed.error.toStdString();
    }
    EXPECT_TRUE(world.toPrint.empty());
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedNothing);
    EXPECT_EQ(world.counters(), "1201/50 memory 1201/50");
    EXPECT_EQ(world.store().outcome, SaveOutcome::Saved);
    EXPECT_EQ(storedCounts(world.server(), "OR001201I"), storedWhole);
}

// A child process saves the receipt and dies at the nth journal deletion of
// its commit, for every n the commit makes: on reopening, the receipt is in
// every file or in none, and the counter with it.
TEST(SaveFaults, ACrashBetweenTheFilesCommitsKeepsAllOrNothing)
{
    ExpectEachCrashKeepsAllOrNothing(
        [] {
            auto world = std::make_shared<CashStoreWorld>();
            world->payment.completePayment();
            return CrashRun{[world] {
                                world->payment.connection = world->server().connect();
                                session::Working().DBConnection = world->server().connect();
                                world->store();
                            },
                            [world] {
                                return storedCounts(world->server(), "OR001201I") + " counter "
                                       + world->counter().section(' ', 0, 0);
                            }};
        },
        storedWhole + " counter 1202/50", storedNothing + " counter 1201/50");
}

// The link of the screen's connection is lost: between two saves the second
// begins on a new link and stores its receipt; inside a save the transaction
// is lost with it and the link opened again; and when the server cannot be
// reached the result says so, or, at the commit, that the receipt may be
// stored.
TEST(SaveFaults, ALostLinkIsOpenedAgainAndTheResultSaysWhatBecameOfTheSave)
{
    struct Case
    {
        const char* name;
        const char* lostAt;      // the statement whose link is lost
        bool serverAway;         // the server cannot be reached afterwards
        SaveLink link;
        bool inDoubt;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"between two saves", "^BEGIN TRANSACTION$", false, SaveLink::Kept, false, true},
        {"inside the save", "spCash_SaveOR_Master", false, SaveLink::Restored, false, false},
        {"at the commit", "^COMMIT TRANSACTION$", false, SaveLink::Restored, false, false},
        {"inside the save, server away", "spCash_SaveOR_Master", true, SaveLink::Unreachable, false, false},
        {"at the commit, server away", "^COMMIT TRANSACTION$", true, SaveLink::Unreachable, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashStoreWorld world;
        world.payment.completePayment();
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        secondPayment(world);

        // The server goes away by its billing file moving out of reach:
        // connections open keep it, new ones cannot be opened.
        const QString billing = QDir(world.server().folder()).filePath("billing.db");
        testsupport::Recorder rec;
        rec.loseConnection(QRegularExpression(c.lostAt), world.payment.connection->id(), [&] {
            if (c.serverAway) {
                ASSERT_TRUE(QFile::rename(billing, billing + ".away"));
            }
        });
        const SaveResult result = world.store();
        if (c.serverAway) {
            ASSERT_TRUE(QFile::rename(billing + ".away", billing));
        }
        EXPECT_EQ(result.outcome, c.stored ? SaveOutcome::Saved : SaveOutcome::NotSaved) << result.error.toStdString();
        if (!c.stored) {
            EXPECT_EQ(result.link, c.link);
            EXPECT_EQ(result.inDoubt, c.inDoubt);
            EXPECT_EQ(result.attempted, "OR001202I");
            EXPECT_TRUE(world.toPrint.empty());
        }
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = 'OR001202I'"),
                  c.stored ? 1 : 0);
        EXPECT_EQ(world.counters(), c.stored ? "1203/50 memory 1203/50" : "1202/50 memory 1202/50");
        if (c.stored) {
            EXPECT_EQ(rec.matching(QRegularExpression("^BEGIN TRANSACTION$")).size(), 2);
            continue;
        }
        // Saving again stores the receipt once, on a link opened again.
        ASSERT_EQ(world.store().outcome, SaveOutcome::Saved);
        EXPECT_EQ(PayorOf(world.server(), "OR001202I"), "ANA CRUZ");
        EXPECT_EQ(world.counters(), "1203/50 memory 1203/50");
    }
}
