#pragma once
// Keeps every statement that any connection sends while it lives, in order,
// and can answer or fail chosen statements, so tests assert the exact SQL
// and the rollback paths.

#include "platform/db/Error.h"
#include "platform/db/Interceptor.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

struct RecordedStatement {
    int connectionId;
    QString sql;
    bool inTransaction;
};

class Recorder {
public:
    Recorder();   // installs itself
    ~Recorder();  // and removes itself
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<RecordedStatement>& statements() const;
    QStringList texts() const;
    // Statements whose text matches, in order.
    QStringList matching(const QRegularExpression& pattern) const;
    void clear();

    // Statement number n (from 1, counting everything recorded since the
    // last clear) fails with the given error instead of running.
    void failAt(int n, long number = 50000, const QString& description = "Simulated failure");
    // Every statement matching the pattern fails, as a failure of `kind`
    // (a full disk, a damaged file ...) where given.
    void failMatching(const QRegularExpression& pattern, long number = 50000,
                      const QString& description = "Simulated failure", db::Failure kind = db::Failure::Other);
    // Statement number n runs and then leaves an informational message.
    void messageAt(int n, const QString& text, long number = 0);
    // Every statement matching the pattern runs, and then fails all the same:
    // a commit that takes effect but reports an error.
    void failAfter(const QRegularExpression& pattern, long number = 50000,
                   const QString& description = "Simulated failure after the statement ran");
    // The next statement matching the pattern (of the given connection, or
    // of any when 0) fails as a lost link to the server does, without
    // running; `whenLost` runs first (the server going away with the link).
    void loseConnection(const QRegularExpression& pattern, int connectionId = 0,
                        std::function<void()> whenLost = {});
    // The next statement matching the pattern of that connection (of any
    // when 0) fails without running (a commit that never reached the server).
    void failOnce(const QRegularExpression& pattern, int connectionId, long number = 50000,
                  const QString& description = "Simulated failure");
    // Once the next statement matching the pattern of that connection (of
    // any when 0) has run, `then` runs (another terminal acting at that very moment).
    void afterRunning(const QRegularExpression& pattern, int connectionId, std::function<void()> then);
    // Just before the next statement matching the pattern runs, `first`
    // runs (another terminal's work slipped in between two statements).
    void before(const QRegularExpression& pattern, std::function<void()> first);
    // The nth statement (from 1) matching the pattern runs only after
    // `action` has run: another terminal's work between two of a posting's.
    void runBefore(const QRegularExpression& pattern, int nth, std::function<void()> action);
    // Statements matching the pattern are answered with these rows instead of running.
    void answer(const QRegularExpression& pattern, const QStringList& columns, const std::vector<db::Row>& rows);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace testsupport
