#pragma once
// The faults every save meets, as the engine's tests and the screens' share
// them: a commit that takes effect but reports an error, a crash at each
// journal deletion of the commit, in a child process, and another terminal
// storing its own receipt under the number while this save's commit never
// reached the server.

#include "platform/db/Connection.h"
#include "services/SqlValues.h"

#include "support/JournalFault.h"
#include "support/Recorder.h"
#include "support/TestServer.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace savetest {

// A commit that takes effect and then reports an error: through the
// recorder, or for real with the super-journal (the commit point of a save
// that writes two files) deleted before the I/O error is reported.
enum class CommitFault { RecorderAfterCommit, SuperJournalDeletedThenIoError };
inline constexpr CommitFault CommitFaults[] = {CommitFault::RecorderAfterCommit,
                                               CommitFault::SuperJournalDeletedThenIoError};

inline const char* NameOf(CommitFault fault)
{
    return fault == CommitFault::RecorderAfterCommit ? "recorder" : "I/O error";
}

// Arms the fault for a save on `connection`.  The real one watches the files
// of connections opened after it, so `connection` is opened again; it holds
// until what this returns is dropped.
inline std::unique_ptr<testsupport::JournalFault> FailTheCommitAfterItTakesEffect(
    CommitFault fault, testsupport::Recorder& rec, db::ConnectionPtr& connection, const testsupport::TestServer& server)
{
    if (fault == CommitFault::RecorderAfterCommit) {
        rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
        return nullptr;
    }
    auto io = std::make_unique<testsupport::JournalFault>(1, testsupport::JournalFault::Mode::FailAfterDeleting);
    connection = server.connect();
    return io;
}

// One payment ready to save, for the crash tests: `save` runs in a child
// process (on connections it opens itself), `stored` reads in the parent
// what the server kept.
struct CrashRun
{
    std::function<void()> save;
    std::function<QString()> stored;
};

// A child process saves and dies at the nth journal deletion of its commit,
// for every n the commit makes (`prepare` gives a fresh payment each time):
// on reopening, the payment is in every file (`whole`) or in none
// (`nothing`); before the commit point nothing is kept, after it everything.
// `crashes`: how many deletions the commit makes at the least.
inline void ExpectEachCrashKeepsAllOrNothing(const std::function<CrashRun()>& prepare, const QString& whole,
                                             const QString& nothing, int crashes = 3)
{
    QStringList outcomes;
    for (int n = 1; n < 20; ++n) {
        SCOPED_TRACE(n);
        const CrashRun run = prepare();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            testsupport::JournalFault crash(n, testsupport::JournalFault::Mode::ExitBefore);
            run.save();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const QString stored = run.stored();
        EXPECT_TRUE(stored == whole || stored == nothing) << stored.toStdString();
        if (WEXITSTATUS(status) == 0) break;   // the save met fewer deletions than n
        ASSERT_EQ(WEXITSTATUS(status), testsupport::JournalFault::ExitCode);
        outcomes << (stored == whole ? "whole" : "none");
    }
    ASSERT_GE(outcomes.size(), crashes);
    EXPECT_EQ(outcomes[0], "none");
    EXPECT_EQ(outcomes[1], "whole");
}

// What the other terminal stores under the number: this save's very header
// with another slip, or this save's very lines with another payor.
enum class OtherReceipt { SameHeaderOtherSlip, SameLinesOtherPayor };

inline const char* NameOf(OtherReceipt other)
{
    return other == OtherReceipt::SameHeaderOtherSlip ? "same header" : "same lines";
}

// The commit of the save on connection `terminal` fails once without
// reaching the server; once it has rolled back, another terminal of the
// same cashier stores what the failed save sent (`payor` its payor) with the
// one thing changed, in a transaction of its own.  `theirs` keeps what it
// stored.
inline void AnotherTerminalStoresUnderTheNumber(testsupport::Recorder& rec, int terminal,
                                                const testsupport::TestServer& server, OtherReceipt other,
                                                const QString& payor, QStringList& theirs)
{
    rec.failOnce(QRegularExpression("^COMMIT TRANSACTION$"), terminal);
    rec.afterRunning(QRegularExpression("^ROLLBACK TRANSACTION$"), terminal, [&rec, &server, &theirs, terminal,
                                                                             other, payor] {
        for (const testsupport::RecordedStatement& s : rec.statements()) {
            if (s.connectionId != terminal || !s.inTransaction) continue;
            const bool header = s.sql.contains("spCash_SaveOR_Master");
            const bool line = s.sql.contains("spCash_SaveChargeSlips4");
            if (!header && !line) continue;
            QString sql = s.sql;
            if (other == OtherReceipt::SameHeaderOtherSlip && line)
                sql.replace(QRegularExpression("^([^,]*, )'[^']*'"), "\\1'CS9999'");
            if (other == OtherReceipt::SameLinesOtherPayor && header)
                sql.replace(services::sql::FreeText(payor), "'SOMEONE ELSE'");
            theirs << sql;
        }
        db::ConnectionPtr second = server.connect();
        second->BeginTrans();
        for (const QString& sql : theirs) second->Execute(sql);
        second->CommitTrans();
    });
}

} // namespace savetest
