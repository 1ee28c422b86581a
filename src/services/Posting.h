#pragma once
// One posting of a window that reverses or reposts a stored document: all
// its statements in one transaction on a connection of its own, opened with
// the program's connection string, so that nothing of it is stored unless
// all of it is.
//
//   - any failure (a statement refused, a message the server left on one,
//     a lost link) rolls the transaction back: nothing is stored;
//   - a commit that reports an error is not taken at its word: the
//     posting's own check (`posted`) runs on a fresh connection first, so a
//     posting that took effect is never reported failed (and posted twice);
//     the check recognises its own document's state, never a number alone,
//     so another terminal's document under the same number is not taken
//     for it;
//   - a posting the server refuses is checked the same way: a document
//     already standing as the posting would leave it (a second click after
//     an outcome in doubt, another terminal first) is reported done, not
//     "nothing was stored";
//   - an outcome that stays unknown (or a posting found done before) may
//     have moved the terminal's counters in the file: they are read again
//     before the next number is proposed;
//   - the runner shows nothing: the window tells the cashier.

#include "platform/db/Connection.h"

#include <QString>

#include <functional>

namespace services {

struct PostingResult
{
    enum class Outcome {
        Posted,      // committed (or found committed after a commit error)
        NotPosted,   // rolled back: nothing stored
        InDoubt,     // the commit reported an error and the check could not be made
        AlreadyDone, // refused, and the document already stands as the posting leaves it
        Refused,     // refused by the server for what the receipt no longer holds: final, nothing stored
    };
    Outcome outcome = Outcome::NotPosted;
    QString error;   // the server's (or the program's) message of the failure
    db::Failure failure = db::Failure::Other;  // its kind, for the cause the cashier is told
    bool posted() const { return outcome == Outcome::Posted; }
};

// Runs `statements` on a new connection opened like `program` (the
// program's connection) in one transaction and commits.  `posted` reads, on
// the connection it is given, whether the posting is stored; it is asked
// only when the commit reported an error.
PostingResult RunPosting(const db::ConnectionPtr& program, const std::function<void(db::Connection&)>& statements,
                         const std::function<bool(db::Connection&)>& posted);

// Whether a server error is a final refusal (ServerRefusals.h): what is
// stored refuses it, say a receipt that no longer holds what is asked
// because another window or terminal gave it back first; its text says
// why, and trying again cannot change it.
bool IsHeldRefusal(long number);

// Whether a posting that stored nothing leaves its window showing what the
// store no longer holds: refused for what another window or terminal gave
// back or took first, or found done already without it.  Such a window
// reads again what it shows (RereadHeld).
bool LeavesWindowStale(const PostingResult& result);

// What the cashier is told of a posting that stored nothing, that may have
// been stored, or that was done already: `what` names the document
// ("PR0000012I"), `done` what the posting does to it ("posted",
// "cancelled", "processed").
QString PostingFailedMessage(const QString& what, const PostingResult& result, const QString& done = "posted");

} // namespace services
