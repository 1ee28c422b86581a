/*
 * Records the statements passing through the database layer and lets a test fail, delay, answer or
 * follow chosen ones. The public methods only fill lists in a shared state object; its `intercept`
 * reads them as each statement passes. Faults are tried first, then actions due before the
 * statement, then canned answers; only after these does the statement really run, followed by late
 * faults, messages and follow-up actions. Since recording comes first, a statement that is failed
 * or answered here is still listed and counted.
 */
#include "Recorder.h"

#include "platform/db/Error.h"

#include <map>
#include <utility>

namespace testsupport {

struct Recorder::State : db::StatementInterceptor {
    struct Failure {
        long number;
        QString description;
        db::Failure kind = db::Failure::Other;
    };
    struct Canned {
        QRegularExpression pattern;
        db::ResultSet rows;
    };
    std::vector<RecordedStatement> statements;
    std::map<int, Failure> failAt;
    std::vector<std::pair<QRegularExpression, Failure>> failMatching;
    std::vector<std::pair<QRegularExpression, Failure>> failAfter;
    struct Loss {
        QRegularExpression pattern;
        int connectionId;
        bool pending;
        std::function<void()> whenLost;
    };
    std::vector<Loss> losses;
    // An empty `then` marks an entry that fails its statement; otherwise the statement runs and
    // `then` follows. Connection 0 matches any connection.
    struct Once {
        QRegularExpression pattern;
        int connectionId;
        bool pending;
        Failure failure;
        std::function<void()> then;   // run after the statement; else it fails
    };
    std::vector<Once> once;
    // Uses up at most one entry per statement, the earliest registered first, so two equal entries
    // serve two successive matches. `pending` is cleared before returning, so statements sent by
    // the entry's own action cannot take it again.
    Once* takeOnce(const db::StatementInfo& s, bool failing)
    {
        for (Once& o : once)
            if (o.pending && bool(o.then) != failing && (o.connectionId == 0 || o.connectionId == s.connectionId)
                && o.pattern.match(s.sql).hasMatch()) {
                o.pending = false;
                return &o;
            }
        return nullptr;
    }
    struct Before {
        QRegularExpression pattern;
        int left;   // matches still to pass before the action
        std::function<void()> action;
    };
    std::vector<Before> befores;
    std::map<int, db::Error> messageAt;
    std::vector<Canned> canned;

    db::ExecResult intercept(const db::StatementInfo& s, const std::function<db::ExecResult()>& proceed) override
    {
        statements.push_back({s.connectionId, s.sql, s.inTransaction});
        // Numbers start at 1, as the statement is already in the list. The number is kept here
        // because actions below may record further statements before `messageAt` is looked up.
        const int n = int(statements.size());
        if (auto f = failAt.find(n); f != failAt.end())
            throw db::DbException(f->second.number, "Recorder", f->second.description);
        for (const auto& [pattern, f] : failMatching)
            if (pattern.match(s.sql).hasMatch()) throw db::DbException(f.number, "Recorder", f.description, f.kind);
        if (Once* o = takeOnce(s, true))
            throw db::DbException(o->failure.number, "Recorder", o->failure.description);
        for (Loss& loss : losses) {
            if (loss.pending && (loss.connectionId == 0 || loss.connectionId == s.connectionId)
                && loss.pattern.match(s.sql).hasMatch()) {
                // Cleared before the callback, so a matching statement sent from `whenLost` does
                // not lose the connection again.
                loss.pending = false;
                if (loss.whenLost) loss.whenLost();
                throw db::DbException(db::Error{db::ErrorNumber::ConnectionLost, "Recorder",
                                                "Communication link failure", db::ConnectionLostState});
            }
        }
        // Walks by index, and copies the action before calling it, because the action may register
        // further entries and so move the vector's storage.
        for (size_t i = 0; i < befores.size(); ++i) {
            // Only a match counts down. With `left` 3, the first two matches leave 2 and 1 and
            // pass; the third leaves 0 and runs the action. At 0 the entry is spent, even for
            // statements the action sends.
            if (befores[i].left <= 0 || !befores[i].pattern.match(s.sql).hasMatch() || --befores[i].left > 0) continue;
            // The action's own statements come through here too.
            const std::function<void()> action = befores[i].action;
            action();
        }
        // A canned answer returns before `proceed`, so the late faults, messages and follow-up
        // actions below do not apply to it. The first registered match wins.
        for (const auto& c : canned) {
            if (c.pattern.match(s.sql).hasMatch()) {
                db::ExecResult r;
                r.result = c.rows;
                return r;
            }
        }
        db::ExecResult r = proceed();
        // The statement has already run, so its effect stands although the caller sees an error.
        for (const auto& [pattern, f] : failAfter)
            if (pattern.match(s.sql).hasMatch()) throw db::DbException(f.number, "Recorder", f.description);
        if (auto m = messageAt.find(n); m != messageAt.end()) r.messages.push_back(m->second);
        if (Once* o = takeOnce(s, false)) {
            // Copied because the callback may add to `once`, which would leave `o` dangling.
            const std::function<void()> then = o->then;
            then();
        }
        return r;
    }
};

Recorder::Recorder() : m_state(std::make_shared<State>()) { db::setStatementInterceptor(m_state); }
Recorder::~Recorder() { db::setStatementInterceptor(nullptr); }

const std::vector<RecordedStatement>& Recorder::statements() const { return m_state->statements; }

QStringList Recorder::texts() const
{
    QStringList out;
    for (const auto& s : m_state->statements) out << s.sql;
    return out;
}

QStringList Recorder::matching(const QRegularExpression& pattern) const
{
    QStringList out;
    for (const auto& s : m_state->statements)
        if (pattern.match(s.sql).hasMatch()) out << s.sql;
    return out;
}

// Numbering restarts at 1, so faults and messages tied to numbers go too. Those tied to patterns,
// and the canned answers, stay in force.
void Recorder::clear()
{
    m_state->statements.clear();
    m_state->failAt.clear();
    m_state->messageAt.clear();
}

void Recorder::failAt(int n, long number, const QString& description) { m_state->failAt[n] = {number, description}; }

void Recorder::failMatching(const QRegularExpression& pattern, long number, const QString& description,
                            db::Failure kind)
{
    m_state->failMatching.push_back({pattern, {number, description, kind}});
}

void Recorder::failAfter(const QRegularExpression& pattern, long number, const QString& description)
{
    m_state->failAfter.push_back({pattern, {number, description}});
}

void Recorder::loseConnection(const QRegularExpression& pattern, int connectionId, std::function<void()> whenLost)
{
    m_state->losses.push_back({pattern, connectionId, true, std::move(whenLost)});
}

void Recorder::failOnce(const QRegularExpression& pattern, int connectionId, long number, const QString& description)
{
    m_state->once.push_back({pattern, connectionId, true, {number, description}, {}});
}

void Recorder::afterRunning(const QRegularExpression& pattern, int connectionId, std::function<void()> then)
{
    m_state->once.push_back({pattern, connectionId, true, {}, std::move(then)});
}

void Recorder::before(const QRegularExpression& pattern, std::function<void()> first)
{
    runBefore(pattern, 1, std::move(first));
}

void Recorder::runBefore(const QRegularExpression& pattern, int nth, std::function<void()> action)
{
    m_state->befores.push_back({pattern, nth, std::move(action)});
}

void Recorder::messageAt(int n, const QString& text, long number)
{
    m_state->messageAt[n] = db::Error{number, "Recorder", text, {}};
}

void Recorder::answer(const QRegularExpression& pattern, const QStringList& columns, const std::vector<db::Row>& rows)
{
    db::ResultSet rs;
    rs.hasColumns = true;
    rs.columns = columns;
    rs.rows = rows;
    m_state->canned.push_back({pattern, rs});
}

} // namespace testsupport
