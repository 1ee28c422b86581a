#pragma once
// The fault tests every save path takes, written once for the payment
// screens' saves through the Save handler: every statement failing in turn
// (outright, after it ran, and by a message it leaves), a commit that takes
// effect but reports an error, another terminal's receipt under the number,
// a print failure after the commit, and a crash at each journal deletion of
// the commit.  A world type (a SeriesSaveWorld) has `screen` (with
// `entry.receiptNumber`, `done` and `connection`), `save()`, `server()`,
// `counter()` (the stored counter first) and `viewed`.

#include "payment/save/StoreFaults.h"
#include "payment/save/screen/SaveHandler.h"

#include "services/SqlValues.h"
#include "session/WorkingValues.h"

#include "support/JournalFault.h"
#include "support/LockHolder.h"
#include "support/MessageBoxScript.h"
#include "support/Recorder.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace savetest {

using payment::NotSavedMessage;
using payment::SaveOutcome;

// The crash test of a world's save: the child saves on connections it
// opens itself; what the server kept is `stored` and the counter stored.
template <class World>
void ExpectEachCrashOfTheSaveKeepsAllOrNothing(const std::function<void(World&)>& enter,
                                               const std::function<QString(const World&)>& stored,
                                               const QString& whole, const QString& nothing, int crashes = 3)
{
    ExpectEachCrashKeepsAllOrNothing(
        [&] {
            auto world = std::make_shared<World>();
            enter(*world);
            return CrashRun{[world] {
                                // A box the screen shows in the child is answered, never waited on.
                                MessageBoxScript boxes;
                                world->screen.connection = world->server().connect();
                                session::Working().DBConnection = world->server().connect();
                                world->save();
                            },
                            [world, stored] {
                                return stored(*world) + " counter " + world->counter().section(' ', 0, 0);
                            }};
        },
        whole, nothing, crashes);
}

// Every statement from the Save handler's look-up to the commit fails in
// turn, outright and after it ran, and every statement of the screen's
// connection inside the transaction in turn leaves a message: each time
// nothing is stored (`stored` gives `nothing`), the counter stays
// (`counterBefore`), the cashier is told to save again, the screen keeps its
// number and no receipt is viewed; saving again stores the payment whole
// under the same number and moves the counter (`counterAfter`).  The number
// of faults tried.
template <class World>
size_t ExpectEachStatementFailingLeavesNothing(const std::function<void(World&)>& enter,
                                               const std::function<QString(const World&)>& stored,
                                               const QString& nothing, const QString& whole,
                                               const QString& counterBefore, const QString& counterAfter)
{
    enum class Mode { Outright, ByMessage, AfterRunning };
    struct Fault
    {
        int n;
        Mode mode;
        QString sql;
    };
    std::vector<Fault> faults;
    QString receipt;
    {
        World world;
        enter(world);
        receipt = world.screen.entry.receiptNumber;
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        const auto saved = world.save();
        EXPECT_TRUE(saved && saved->outcome == SaveOutcome::Saved);
        const int entry = world.screen.connection->id();
        const auto& all = rec.statements();
        for (size_t i = 0; i < all.size(); ++i) {
            faults.push_back({int(i) + 1, Mode::Outright, all[i].sql});
            const bool checked = all[i].connectionId == entry && all[i].inTransaction
                                 && !all[i].sql.endsWith("TRANSACTION");
            if (checked) {
                faults.push_back({int(i) + 1, Mode::ByMessage, all[i].sql});
                faults.push_back({int(i) + 1, Mode::AfterRunning, all[i].sql});
            }
            if (all[i].sql == "COMMIT TRANSACTION") break;
        }
    }

    for (const Fault& f : faults) {
        const char* how[] = {"", " by message", " after running"};
        SCOPED_TRACE(QString("statement %1%2: %3").arg(f.n).arg(how[int(f.mode)], f.sql).toStdString());
        World world;
        enter(world);
        MessageBoxScript boxes;
        auto rec = std::make_unique<testsupport::Recorder>();
        switch (f.mode) {
        case Mode::Outright: rec->failAt(f.n); break;
        case Mode::ByMessage: rec->messageAt(f.n, "Simulated message"); break;
        case Mode::AfterRunning:
            rec->failAfter(QRegularExpression("^" + QRegularExpression::escape(f.sql) + "$"));
            break;
        }

        const auto failed = world.save();
        EXPECT_FALSE(failed && failed->outcome == SaveOutcome::Saved);
        EXPECT_EQ(boxes.texts(), QStringList({NotSavedMessage}));
        EXPECT_EQ(stored(world), nothing);
        EXPECT_EQ(world.counter(), counterBefore);
        EXPECT_EQ(world.screen.entry.receiptNumber, receipt);
        EXPECT_EQ(world.viewed, 0);

        rec.reset();
        const auto retry = world.save();
        EXPECT_TRUE(retry);
        if (!retry) continue;
        EXPECT_EQ(retry->outcome, SaveOutcome::Saved) << retry->error.toStdString();
        EXPECT_EQ(retry->receipts, QStringList({receipt}));
        EXPECT_EQ(stored(world), whole);
        EXPECT_EQ(world.counter(), counterAfter);
    }
    return faults.size();
}

// The commit takes effect and then reports an error: through the recorder,
// and for real with the super-journal deleted before the I/O error is
// reported.  The receipt is read back, found stored and counted once: no
// message, the screen cleared (`done`), the counter moved (`counterAfter`),
// the receipt viewed once.
template <class World>
void ExpectACommitThatTakesEffectButFailsIsFoundStored(const std::function<void(World&)>& enter,
                                                       const std::function<QString(const World&)>& stored,
                                                       const QString& whole, const QString& counterAfter,
                                                       const QStringList& done)
{
    for (CommitFault fault : CommitFaults) {
        SCOPED_TRACE(NameOf(fault));
        World world;
        enter(world);
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        auto io = FailTheCommitAfterItTakesEffect(fault, rec, world.screen.connection, world.server());
        const auto result = world.save();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        io.reset();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(world.screen.done, done);
        EXPECT_EQ(stored(world), whole);
        EXPECT_EQ(world.counter(), counterAfter);
        EXPECT_EQ(world.viewed, 1);
    }
}

// The commit never reaches the server, and before the save reads back,
// another terminal of the same cashier stores its own receipt under the same
// number: once with this save's very header and another slip, once with this
// save's very lines and another payor.  The save must not take that receipt
// for its own: the cashier is told her payment was not saved, nothing is
// printed, the counter stays (`counterBefore`); saving again answers the
// question of the taken number and stores the payment once, under the next
// number (`counterAfter`), the other terminal's receipt untouched.
template <class World>
void ExpectAnotherTerminalsReceiptUnderTheNumberIsNotTakenForOurs(
    const std::function<void(World&)>& enter, const std::function<QString(const World&)>& counter,
    const QString& counterBefore, const QString& counterAfter)
{
    for (OtherReceipt other : {OtherReceipt::SameHeaderOtherSlip, OtherReceipt::SameLinesOtherPayor}) {
        SCOPED_TRACE(NameOf(other));
        World world;
        enter(world);
        const QString number = world.screen.entry.receiptNumber;
        const QString payor = world.screen.entry.payor;
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        QStringList theirs;
        AnotherTerminalStoresUnderTheNumber(rec, world.screen.connection->id(), world.server(), other, payor, theirs);

        const size_t jobs = world.printing.jobs.size();
        const auto failed = world.save();
        ASSERT_TRUE(failed);
        ASSERT_FALSE(theirs.isEmpty());
        EXPECT_EQ(failed->outcome, SaveOutcome::NotSaved) << failed->error.toStdString();
        EXPECT_FALSE(failed->inDoubt);
        EXPECT_EQ(boxes.texts(), QStringList({NotSavedMessage}));
        EXPECT_EQ(world.printing.jobs.size(), jobs);
        if constexpr (requires { world.viewed; }) {
            EXPECT_EQ(world.viewed, 0);
        }
        EXPECT_EQ(counter(world), counterBefore);
        EXPECT_EQ(world.screen.entry.receiptNumber, number);
        const long theirLines = world.server().count("select * from billing..tbCashChargeSlips where RefNum = '"
                                                     + number + "'");

        boxes.answerNext(ui::Answer::Yes);
        const auto retry = world.save();
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->outcome, SaveOutcome::Saved) << retry->error.toStdString();
        ASSERT_EQ(retry->receipts.size(), 1);
        const QString next = retry->receipts.first();
        EXPECT_NE(next, number);
        EXPECT_TRUE(boxes.texts().last().startsWith(number + " was already used by "))
            << boxes.texts().join("|").toStdString();
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = '" + next
                                       + "' and PaymentFrom = " + services::sql::FreeText(payor)),
                  1);
        EXPECT_EQ(world.server().count("select * from billing..tbCashChargeSlips where RefNum = '" + number + "'"),
                  theirLines);
        EXPECT_EQ(world.server().count("select * from billing..tbCashORMaster where RefNum = '" + number + "'"), 1);
        EXPECT_EQ(counter(world), counterAfter);
    }
}

// Printing fails after the commit: the cashier is told the receipt is saved
// but not printed, never that it is not saved; it is stored whole, the
// counter moved, and the screen cleared for the next payment (`done`).
template <class World>
void ExpectAPrintFailureAfterTheCommitSaysSaved(const std::function<void(World&)>& enter,
                                                const std::function<QString(const World&)>& stored,
                                                const QString& whole, const QString& counterAfter,
                                                const QStringList& done)
{
    World world;
    enter(world);
    const QString receipt = world.screen.entry.receiptNumber;
    MessageBoxScript boxes;
    testsupport::Recorder rec;
    rec.failMatching(QRegularExpression("spCash_SaveDumpTableVESK"));
    const auto result = world.save();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveOutcome::SavedNotPrinted);
    EXPECT_EQ(boxes.texts(), QStringList({payment::NotPrintedMessage({receipt})}));
    EXPECT_EQ(stored(world), whole);
    EXPECT_EQ(world.counter(), counterAfter);
    EXPECT_EQ(world.screen.done, done);
}

// Another terminal's program holds a lock the save meets (see
// LocksASaveMeets): each time the save waits for it and goes on, stored once
// (`stored` gives `whole`), printed once, nothing shown to the cashier.
template <class World>
void ExpectAnotherTerminalsLocksAreWaitedFor(const std::function<void(World&)>& enter,
                                             const std::function<QString(const World&)>& stored,
                                             const QString& whole)
{
    for (const testsupport::LockMet& lock : testsupport::LocksASaveMeets()) {
        SCOPED_TRACE(lock.name);
        World world;
        enter(world);
        MessageBoxScript boxes;
        testsupport::Recorder rec;
        testsupport::MeetsLock other(rec, world.server().folder(), lock);
        const auto result = world.save();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, SaveOutcome::Saved) << result->error.toStdString();
        EXPECT_EQ(other.taken(), 1);
        EXPECT_EQ(other.waits, QStringList({"waiting", "done"}));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(stored(world), whole);
        // Printed once: straight to the printer, or opened in the viewer.
        EXPECT_EQ(world.printing.jobs.size() + size_t(world.viewed), 1u);
    }
}

} // namespace savetest
