#pragma once
// The way back from an upgrade to the program before: the words that tell
// it, written here alone and used by the upgrade's message, by every refusal
// that names a copy and (word for word) by the READMEs; and what the way back
// must be told of: the receipts this program issued and the corrections it
// made since the copy was taken, which the copy does not hold.  Kept in a
// list inside the copy's folder, brought up to date at each start and close
// of the program on the data folder (never by a start that refuses it).

#include <QString>

namespace db::embedded {

// How every upgrade's copy of a folder is named: this, the version it was
// taken of, a dash and the date ("before-upgrade-<version>-<date>").
inline constexpr char kCopyPrefix[] = "before-upgrade-";

// The list of what was issued since the copy `copy` (a "before-upgrade-*"
// folder) was taken: its file inside the copy's folder.
QString issuedSinceFile(const QString& copy);

// The way back, for the copy `copy` (its path, or the pattern of its name).
QString wayBack(const QString& copy);

// The folder's newest copy, empty when it has none.
QString newestCopy(const QString& dataFolder);

// Brings the list of the folder's newest copy up to date: the receipts
// stored in the folder and not in the copy, with the slips they paid; the
// corrections made since, each with what to do in the program before; and
// the counters each terminal has reached where they differ from the copy's.
// No list where nothing was stored since; the file is written only when
// what it says changed.  A folder or copy that cannot be read leaves the
// list as it was.  Answers whether the list names anything.
bool noteIssuedSince(const QString& dataFolder);

// For a start that refuses the folder and so writes nothing: a sentence
// saying that the list of the newest copy does not (or, the folder not
// being readable, may not) name all that the copy lacks, and what to do;
// empty when it does, or when there is no copy.  Reads only.
QString listOutOfDate(const QString& dataFolder);

} // namespace db::embedded
