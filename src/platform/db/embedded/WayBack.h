#pragma once
// The way back from an upgrade to the program before: the words that tell it,
// written here alone and used by the upgrade's message, by every refusal that
// names a copy and (word for word) by the READMEs; and what the way back must
// be told of: what was stored since the copy was taken, which the copy does
// not hold, as the program above the platform words it (setCopyLacks). Kept
// in a list inside the copy's folder, brought up to date at each start and
// close of the program on the data folder (never by a start that refuses it).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db::embedded {

// How every upgrade's copy of a folder is named: this, the version it was
// taken of, a dash and the date ("before-upgrade-<version>-<date>").
inline constexpr char kCopyPrefix[] = "before-upgrade-";
// How a copy the folder was taken back to is renamed by the way back, its
// version and date kept ("taken-back-<version>-<date>"): every release,
// the one before included, finds its copy by the name above, so none takes
// it for a way back, lists beside it or rewrites the note the way back left
// in its list.
inline constexpr char kRetiredPrefix[] = "taken-back-";

// The rows of a statement read on the folder's file of a database (schema
// "main") with the copy's file of it attached read-only (schema "copy") and
// the folder's other databases under their own names (read-only too): each
// row its columns as text; no value when the statement fails.
using RowsSince = std::function<std::optional<QList<QStringList>>(const char* sql)>;

// What the program above the platform knows of its own data, given to the
// way back: the platform knows no receipts.
struct CopyLacks {
    QString database; // the database whose files, the folder's and the copy's, are read
    // What the copy lacks, as the list words it, read through `rows`, for
    // the program of the copy's schema version `copyVersion`: empty where
    // it lacks nothing; no value when a read fails.
    std::function<std::optional<QString>(const RowsSince& rows, int copyVersion)> list;
    // What the list names, in the way back's words (after "names it: ").
    QString names;
    // What the program of `copyVersion` must never give back once the copy
    // is put back (a fee the doctor was paid by a voucher that program
    // cannot see), as a sentence naming each; empty where nothing is so.
    std::function<std::optional<QString>(const RowsSince& rows, int copyVersion)> neverGiveBack;
};

// Given once at start-up, before the data folder is opened; until then the
// list is neither written nor removed, and the way back names none.
void setCopyLacks(CopyLacks lacks);

// The list of what was issued since the copy `copy` (a "before-upgrade-*"
// folder) was taken: its file inside the copy's folder.
QString issuedSinceFile(const QString& copy);

// The way back, for the copy `copy` (its path inside the data folder; or
// the pattern of its name alone, as the READMEs give it, which names the
// folder "<the folder>").
QString wayBack(const QString& copy);

// The program of schema version `version`, named as an IT person tells it
// from another: by the Version its Help > About shows.
QString programOfSchema(int version);

// The putting back of the copy `copy`, the last resort of a folder that
// cannot be taken back in place: the part of wayBack after its first
// sentence, and, for a copy named by its path, what the program before must
// then never give back (neverGiveBack).
QString lastResort(const QString& copy);

// What the program before must never give back once `copy` (its path in the
// data folder) is put back, read from the folder as the program above the
// platform words it (CopyLacks::neverGiveBack); empty where nothing is so,
// or where the folder cannot be read.
QString neverGiveBack(const QString& copy);

// A copy retired: renamed "taken-back-<version>-<date>", its list set
// aside and, in its place, the note that the folder was taken back to the
// copy's version: that the folder holds everything the list named (so that
// nothing is done again and no number set from it), and what is left as a
// last resort.  `copy` is the retired copy's path; `why`, when it could not
// be retired, says why and what to do, the copy left as it was.
struct Retired {
    QString copy;
    QString why;
};
// Retires `copy` of the folder `dataFolder` (also one already retired whose
// note is missing).  Until retireDone, unretire puts it back as it was.
Retired retireCopy(const QString& dataFolder, const QString& copy);
// The retired copy `retired` given its name, and its list, back: the way
// back that retired it did not take the folder back.
void unretire(const QString& retired);
// The list `retired` had before its note, set aside until the way back
// ended, removed: the note says all that is left of it.
void retireDone(const QString& retired);
// Whether `copy` is retired, by its name.
bool isRetired(const QString& copy);
// A retired copy's name, from the copy's ("before-upgrade-..."), and back.
QString retiredName(const QString& copy);
QString copyNameOf(const QString& retired);

// Whether the folder was taken back to `copy` (retired, or its list says
// so, as an earlier program of this release left it): no program lists
// anything beside it any more.
bool takenBackTo(const QString& copy);

// Every copy of the folder whose list says that the folder was taken back to
// it, retired, as the way back retires one now: an earlier program of this
// release left them under their copy's name.  One that cannot be renamed is
// left as it is.
void retireTakenBackCopies(const QString& dataFolder);

// The folder's newest copy, retired or not; empty when it has none.
QString newestCopy(const QString& dataFolder);

// The copy the way back takes a folder of schema version `version` back
// to: its newest, unless that one is retired and of another version (a
// release before took the folder further back since): a retired copy is no
// program's way back, so then the newest not retired; empty when none is.
QString wayBackCopy(const QString& dataFolder, int version);

// Brings the list of the folder's newest copy up to date: what the copy
// lacks of the folder, as given by setCopyLacks.
// No list where nothing was stored since; the file is written only when
// what it says changed.  A folder or copy that cannot be read leaves the
// list as it was.  Answers whether the list names anything.
bool noteIssuedSince(const QString& dataFolder);

// Why the last noteIssuedSince on `dataFolder` could not write (or remove)
// the list of its newest copy, naming the file and what to do; empty when
// it could.  Only the start knows the person at the terminal: the platform
// keeps this for it to tell.
QString issuedSinceNotWritten(const QString& dataFolder);

// For a start that refuses the folder and so writes nothing: a sentence
// saying that the list of the newest copy does not (or, the folder not
// being readable, may not) name all that the copy lacks, and what to do;
// empty when it does, or when there is no copy.  Reads only.
QString listOutOfDate(const QString& dataFolder);

} // namespace db::embedded
