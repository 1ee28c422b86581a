#pragma once
// Failing each statement of a posting in turn: the statements a posting
// sent on its own connection (from its BEGIN on), and the faults each one
// is failed with, so a test runs the posting once per fault and asserts
// that nothing was stored.

#include "JournalFault.h"
#include "Recorder.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport::postingfaults {

// Statements of the posting's own connection, numbered among all recorded.
struct Sent
{
    int n;
    QString sql;
};
inline std::vector<Sent> postingStatements(const testsupport::Recorder& rec)
{
    std::vector<Sent> sent;
    int posting = -1;
    const auto& all = rec.statements();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].sql == "BEGIN TRANSACTION") posting = all[i].connectionId;
        if (all[i].connectionId == posting) sent.push_back({int(i) + 1, all[i].sql});
    }
    return sent;
}

// A statement recorded once, matched again: the stock-card statements
// carry the server's clock of the moment.
inline QRegularExpression sameStatement(const QString& sql)
{
    const QRegularExpression clock("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d[AP]M");
    QStringList parts = sql.split(clock);
    for (QString& part : parts) part = QRegularExpression::escape(part);
    return QRegularExpression("^" + parts.join("[^']*") + "$");
}

enum class Fault { Outright, ByMessage, AfterRunning };

// The faults each posting statement is failed with: outright, by a message
// the server leaves on it (statements that change something), and after it
// ran; the transaction's own ends only outright.
inline std::vector<std::pair<Sent, Fault>> faultsOf(const std::vector<Sent>& sent)
{
    std::vector<std::pair<Sent, Fault>> faults;
    for (size_t i = 0; i < sent.size(); ++i) {
        faults.push_back({sent[i], Fault::Outright});
        const bool edge = i == 0 || i + 1 == sent.size();
        if (edge) continue;
        if (!sent[i].sql.startsWith("select")) faults.push_back({sent[i], Fault::ByMessage});
        faults.push_back({sent[i], Fault::AfterRunning});
    }
    return faults;
}

inline void inject(testsupport::Recorder& rec, const Sent& s, Fault fault)
{
    switch (fault) {
    case Fault::Outright: rec.failAt(s.n); break;
    case Fault::ByMessage: rec.messageAt(s.n, "Simulated message"); break;
    case Fault::AfterRunning: rec.failAfter(sameStatement(s.sql)); break;
    }
}

inline std::string describe(const Sent& s, Fault fault)
{
    const char* how[] = {"", " by message", " after running"};
    return (QString::number(s.n) + how[int(fault)] + ": " + s.sql).toStdString();
}

// For n = 1, 2 ...: `prepare` readies a fresh world, a child process runs
// `post` and dies at the nth journal deletion of its commit, as a crash
// between the database files' commits would, and `read` names what the
// parent then finds stored ("whole", "none", or what else it is).  Ends
// when a child completes its posting; the outcomes of the crashes, in order.
inline QStringList CrashOutcomes(const std::function<void()>& prepare, const std::function<void()>& post,
                                 const std::function<QString()>& read)
{
    QStringList outcomes;
    for (int n = 1; n < 20; ++n) {
        prepare();
        const pid_t child = fork();
        if (child == -1) return outcomes << "fork failed";
        if (child == 0) {
            JournalFault crash(n, JournalFault::Mode::ExitBefore);
            post();
            _exit(0);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return outcomes << "child lost";
        if (WEXITSTATUS(status) == 0) {
            outcomes << "completed:" + read();
            return outcomes;
        }
        if (WEXITSTATUS(status) != JournalFault::ExitCode) return outcomes << "child failed";
        outcomes << read();
    }
    return outcomes;
}

} // namespace testsupport::postingfaults

namespace testsupport::postingfaults {

// A commit that takes effect and then reports an error: through the
// recorder, or for real (the super-journal deleted, then an I/O error) while
// the returned fault lives.
inline std::unique_ptr<JournalFault> FailCommitAfterItRan(Recorder& rec, bool real)
{
    if (real) return std::make_unique<JournalFault>(1, JournalFault::Mode::FailAfterDeleting);
    rec.failAfter(QRegularExpression("^COMMIT TRANSACTION$"));
    return nullptr;
}

// The outcomes of CrashOutcomes when every crash left all or nothing: the
// first outcome may be "none", the last is the completed posting, whole.
inline void ExpectAllOrNothing(const QStringList& outcomes)
{
    ASSERT_GE(outcomes.size(), 2) << outcomes.join(" | ").toStdString();
    EXPECT_EQ(outcomes.last(), "completed:whole");
    for (const QString& outcome : outcomes)
        EXPECT_TRUE(outcome.endsWith("whole") || outcome == "none") << outcome.toStdString();
}

} // namespace testsupport::postingfaults
