#include "Posting.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "session/WorkingValues.h"

#include <memory>
#include <stdexcept>

namespace services {

namespace {

QString describe(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const db::DbException*>(&e)) return db->Description();
    return QString::fromStdString(e.what());
}

db::ConnectionPtr openLike(const db::Connection& program)
{
    return db::Connection::Open(program.ConnectionString(), program.ConnectionTimeout());
}

} // namespace

PostingResult RunPosting(const std::function<void(db::Connection&)>& statements,
                         const std::function<bool(db::Connection&)>& posted)
{
    PostingResult result;
    const db::ConnectionPtr program = session::Working().DBConnection;
    if (!program) {
        result.error = "Not connected to the server.";
        return result;
    }
    bool committing = false;
    try {
        db::ConnectionPtr connection = openLike(*program);
        db::TransactionGuard guard(*connection);
        statements(*connection);
        committing = true;
        guard.Commit();
        result.outcome = PostingResult::Outcome::Posted;
        return result;
    } catch (const std::exception& e) {
        // The guard has rolled back whatever the server still held.
        result.error = describe(e);
    }
    if (!committing) return result;
    // A commit that reports an error may have taken effect all the same (an
    // acknowledgement lost, an I/O error after the commit point): the
    // server is asked before the cashier is told anything.
    try {
        db::ConnectionPtr fresh = openLike(*program);
        result.outcome = posted(*fresh) ? PostingResult::Outcome::Posted : PostingResult::Outcome::NotPosted;
    } catch (const std::exception&) {
        result.outcome = PostingResult::Outcome::InDoubt;
    }
    return result;
}

QString PostingFailedMessage(const QString& what, const PostingResult& result)
{
    if (result.outcome == PostingResult::Outcome::InDoubt)
        return "The server cannot be reached, so it is not known whether " + what
               + " was posted. Please look it up once the server can be reached, before posting it again.";
    return "Posting of " + what + " was not successful and nothing was stored. Please try again.\n\n" + result.error;
}

} // namespace services
