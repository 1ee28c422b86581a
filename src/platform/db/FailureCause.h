#pragma once
// The cause of a failed save or posting that the cashier or the
// administrator can act on (a full disk, a file that cannot be written, a
// missing or damaged database file), as one line for the message that says
// the save failed.  A failure they cannot act on (another terminal's lock,
// a refusal of the server's own rules, a lost connection) has none: its
// message stays as it is.

#include <QString>

namespace db {

// The cause line for an error's text, empty when it has none to tell.
QString FailureCause(const QString& errorText);

// `message` with the cause of `errorText` on a line of its own after it,
// when there is one.
QString WithFailureCause(const QString& message, const QString& errorText);

} // namespace db
