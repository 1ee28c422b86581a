#pragma once
// What the cashier or the administrator is told to do about a failure, by its
// kind (db::Failure, decided where the failure was met and carried with the
// error): the one table of advice, used by a failed save or posting and by a
// data folder's start alike.  A failure they cannot act on (a refusal of the
// server's own rules, a lost connection) has none: its message stays as it is.

#include "Error.h"

#include <QString>

namespace db {

// The cause line of a failed save: "Cause: ..." with what to do, empty for
// a failure of no kind the cashier can act on.
QString FailureCause(Failure kind);

// `message` with the cause of `kind` on a line of its own after it, when
// there is one.
QString WithFailureCause(const QString& message, Failure kind);

// What a start that failed tells of its cause and what to do, ending with
// starting the program again where that is what follows: one or two
// sentences.  For Failure::Other, whose cause the message itself tells,
// only to correct it.
QString StartAdvice(Failure kind);

// StartAdvice for an upgrade of the data folder that failed, with what
// else to do then (a fault of the program: keep the program before).
QString UpgradeAdvice(Failure kind);

// What to do alone, for a start whose message tells the cause itself.
QString StartRemedy(Failure kind);

// What to do, for a refusal of a data folder whose message has named the
// folder and the file it is about ("Put the file back from a backup of the
// folder"), as a phrase without its ending: the caller says what follows.
// `about` names other than the remedy's own what it is about ("the missing
// file", "its parent folder").  For a kind with no such remedy, only to
// correct the cause.
QString FolderRemedy(Failure kind, const QString& about = {});

// `remedy`, then starting the program again, as a sentence.
QString ThenStartAgain(const QString& remedy);

// `remedy`, then `next` ("run cashier --way-back again" for a command that
// is run again rather than a program started again), as a sentence.
QString ThenAgain(const QString& remedy, const QString& next);

// StartRemedy, with `next` in place of starting the program again.
QString RemedyThen(Failure kind, const QString& next);

// The kind of a failure caught as any exception: the database layer's own
// kind, Failure::Other for anything else.
Failure FailureOf(const std::exception& e);

} // namespace db
