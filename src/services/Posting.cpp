/*
 * Runs a posting's statements in one transaction on a connection of its own and works out what
 * became of them. When a statement or the commit fails, a second connection asks the caller's
 * check whether the document is stored, and the answer together with the point of failure decides
 * the outcome. The remaining functions classify server errors and turn the result into what the
 * window does and tells the cashier.
 */
#include "Posting.h"

#include "platform/db/FailureCause.h"

#include "CountersOnFile.h"
#include "ServerRefusals.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace services {

namespace {

QString describe(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const db::DbException*>(&e)) return db->Description();
    return QString::fromStdString(e.what());
}

bool heldRefusal(const std::exception& e)
{
    const auto* db = dynamic_cast<const db::DbException*>(&e);
    return db && IsHeldRefusal(db->Number());
}

db::ConnectionPtr openLike(const db::Connection& program)
{
    return db::Connection::Open(program.ConnectionString(), program.ConnectionTimeout());
}

} // namespace

PostingResult RunPosting(const db::ConnectionPtr& program, const std::function<void(db::Connection&)>& statements,
                         const std::function<bool(db::Connection&)>& posted)
{
    PostingResult result;
    if (!program) {
        result.error = "Not connected to the server.";
        return result;
    }
    // These three flags record how far the attempt got, because the handler below serves opening,
    // statements and commit alike.
    bool committing = false;
    bool opened = false;
    bool refused = false;
    try {
        db::ConnectionPtr connection = openLike(*program);
        opened = true;
        // Declared after the connection, the guard is destroyed before it, so a rollback still has
        // its connection.
        db::TransactionGuard guard(*connection);
        statements(*connection);
        // Set before Commit is called, so an exception from the commit itself is told apart from
        // one thrown by a statement.
        committing = true;
        guard.Commit();
        result.outcome = PostingResult::Outcome::Posted;
        return result;
    } catch (const std::exception& e) {
        // The guard has rolled back whatever the server still held.
        result.error = describe(e);
        result.failure = db::FailureOf(e);
        refused = !committing && heldRefusal(e);
    }
    // Without a connection no statement ran, so the outcome stays NotPosted and no check is
    // needed.
    if (!opened) return result;
    // Whether the posting is stored, asked on a fresh connection: after a
    // commit error, whether it took effect; after a refusal, whether the
    // document stood so already.
    std::optional<bool> stored;
    // The check follows a failed statement as well as a failed commit. If it throws, stored stays
    // empty, which means unknown and not false.
    try {
        db::ConnectionPtr fresh = openLike(*program);
        stored = posted(*fresh);
    } catch (const std::exception&) {
    }
    if (committing) {
        // A commit found to have taken effect returns Posted with the error text still filled in,
        // so callers must go by the outcome, not by the error.
        result.outcome = !stored ? PostingResult::Outcome::InDoubt
                         : *stored ? PostingResult::Outcome::Posted
                                   : PostingResult::Outcome::NotPosted;
    } else if (stored == true) {
        // An empty answer does not equal true, so a failed check after a failed statement leaves
        // Refused or NotPosted, never InDoubt.
        result.outcome = PostingResult::Outcome::AlreadyDone;
    } else if (refused) {
        result.outcome = PostingResult::Outcome::Refused;
    }
    if (result.outcome == PostingResult::Outcome::InDoubt || result.outcome == PostingResult::Outcome::AlreadyDone)
        MarkCountersUnknown();
    return result;
}

bool IsHeldRefusal(long number)
{
    return KindOfRefusal(number) == RefusalKind::Final;
}

bool LeavesWindowStale(const PostingResult& result)
{
    return result.outcome == PostingResult::Outcome::Refused || result.outcome == PostingResult::Outcome::AlreadyDone;
}

QString PostingFailedMessage(const QString& what, const PostingResult& result, const QString& done)
{
    switch (result.outcome) {
    case PostingResult::Outcome::InDoubt:
        return "The server cannot be reached, so it is not known whether " + what + " was " + done
               + ". Please look it up once the server can be reached, before trying again.";
    case PostingResult::Outcome::AlreadyDone: return what + " is already " + done + ".";
    case PostingResult::Outcome::Refused: return result.error;
    case PostingResult::Outcome::Posted:
    case PostingResult::Outcome::NotPosted: break;
    }
    // In practice this is the NotPosted text: the general sentence with its cause, then the
    // server's own message after a blank line.
    return db::WithFailureCause("Posting of " + what + " was not successful and nothing was stored. Please try again.",
                                result.failure)
           + "\n\n" + result.error;
}

} // namespace services
