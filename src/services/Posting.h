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
    };
    Outcome outcome = Outcome::NotPosted;
    QString error;   // the server's (or the program's) message of the failure
    bool posted() const { return outcome == Outcome::Posted; }
};

// Runs `statements` on a new connection in one transaction and commits.
// `posted` reads, on the connection it is given, whether the posting is
// stored; it is asked only when the commit reported an error.
PostingResult RunPosting(const std::function<void(db::Connection&)>& statements,
                         const std::function<bool(db::Connection&)>& posted);

// What the cashier is told of a posting that stored nothing, or that may
// have been stored: `what` names the document ("PR0000012I").
QString PostingFailedMessage(const QString& what, const PostingResult& result);

} // namespace services
