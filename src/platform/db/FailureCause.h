#pragma once
// The cause of a failed save, posting or start that the cashier or the
// administrator can act on (a full disk, a file that cannot be written,
// another program holding the data, a damaged database file), told from
// the error's text, and the line that says it in the message of a failed
// save.  A failure they cannot act on (a refusal of the server's own rules,
// a lost connection) has none: its message stays as it is.

#include <QString>

namespace db {

enum class Failure {
    Other,
    DiskFull,      // no room left on the disk holding the data
    NotWritable,   // a file or the folder cannot be written (read-only, no permission)
    InUse,         // another program holds the data locked (the embedded server's files)
    Damaged,       // a database file is damaged: emptied, cut short, not a database
    ProgramFault,  // the program asked for a table that sound files do not have
};

// What the error's text says went wrong.  A table missing from a database
// is damage only when the file check found the file damaged (the embedded
// server adds what it found to the error, see EmbeddedBackend): missing
// from a sound file, it is the program's fault, and restoring a backup
// would only lose the day's receipts.
Failure FailureOf(const QString& errorText);

// The cause line of a failed save for an error's text, empty when it has
// none to tell.
QString FailureCause(const QString& errorText);

// `message` with the cause of `errorText` on a line of its own after it,
// when there is one.
QString WithFailureCause(const QString& message, const QString& errorText);

} // namespace db
