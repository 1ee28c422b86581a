/*
 * Turns a failure's kind into the words shown to the user, and a caught exception into its kind.
 * The functions that word advice for a kind look it up through adviceOf, which gives a constant
 * entry or null, and build their sentences from the entry's phrases. Null leads to an empty cause
 * line or to the general phrase about correcting the cause. The sentence endings come together in
 * ThenAgain, so the wording "remedy, then next." is made in one place.
 */
#include "FailureCause.h"

namespace db {
namespace {

// Phrases are kept without a final full stop, since the functions that join them add it; one
// written here would show twice. Fields with a default may be left off the end of an entry.
struct Advice {
    const char* cause;   // what is wrong, from a lower-case start
    const char* remedy;  // what to do, a sentence of its own
    // When false, RemedyThen ends the sentence after the remedy and drops whatever next step its
    // caller gave.
    bool startAgain;     // the remedy done, the program is started again
    // Read by UpgradeAdvice alone, which adds it as one more sentence; null adds nothing.
    const char* afterUpgrade = nullptr;  // what else to do when an upgrade of the data failed so
    // The remedy in the words of a refusal of a data folder that has named
    // the folder and the file it is about, "%1" standing for `about` or
    // for what its caller names instead.
    const char* inFolder = nullptr;
    // Used only when the caller of FolderRemedy names nothing and inFolder holds a "%1"; entries
    // without the placeholder leave it empty.
    const char* about = "";
};

// What to do about a failure of no kind the table knows.
const char* const kCorrectTheCause = "Correct the cause";
// Starts in lower case because it follows ", then " in ThenAgain.
const char* const kStartAgain = "start the program again";

// The one table: every message that tells a failure's cause takes it from here.
const Advice* adviceOf(Failure kind)
{
    // The entries are static because callers get a pointer to them that must stay good after the
    // return.
    static const Advice diskFull{"the disk holding the data is full", "Make room on it", true, nullptr,
                                 "Make room on %1", "the disk"};
    static const Advice notWritable{"a data file cannot be written (read-only, or no permission on the data folder)",
                                    "Make the data folder and its files writable for the program's user", true,
                                    nullptr, "Make %1 writable for the program's user", "the folder"};
    static const Advice inUse{"another program is using the data and kept a file locked while the program waited "
                              "(another cashier's program in the middle of a long task, or a tool keeping the files "
                              "open)",
                              "Let it finish or close it", true, nullptr, "Let it finish"};
    static const Advice damaged{"a database file is damaged (emptied, cut short or not a database)",
                                "Put it back from a backup of the data folder", true, nullptr,
                                "Put %1 back from a backup of the folder", "the file"};
    static const Advice wrongFile{"a database file lacks the tables of its database: a wrong or damaged file is in "
                                  "its place",
                                  "Put the right file back from a backup of the data folder", true, nullptr,
                                  "Put the right file back from a backup of the folder"};
    static const Advice programFault{"the program asked for a table that the database files, which are sound, are "
                                     "not meant to have: a fault of the program, not of the data",
                                     "Do not restore anything from a backup; report this message to the program's "
                                     "supplier",
                                     false, "Keep using the program before on this folder"};
    static const Advice documentKept{"a document stored since the upgrade would be lost, or read otherwise, by the "
                                     "program before",
                                     "Keep using this program on the folder; where the program before is needed all "
                                     "the same, put its copy back as the way back says, the last resort, which loses "
                                     "that document and everything else stored since the copy was taken",
                                     false};
    // There is no default, so a compiler that warns about unhandled enumerators points at a newly
    // added kind. A kind without an entry falls through to null, which callers must check for.
    switch (kind) {
    case Failure::DiskFull: return &diskFull;
    case Failure::NotWritable: return &notWritable;
    case Failure::InUse: return &inUse;
    case Failure::Damaged: return &damaged;
    case Failure::WrongFile: return &wrongFile;
    case Failure::ProgramFault: return &programFault;
    case Failure::DocumentKept: return &documentKept;
    case Failure::Refused:
    case Failure::Other: break;
    }
    return nullptr;
}

} // namespace

QString FailureCause(Failure kind)
{
    const Advice* a = adviceOf(kind);
    // Both texts go into one arg call, so a "%1" inside a cause would not be taken for a
    // placeholder. DiskFull gives "Cause: the disk holding the data is full. Make room on it."
    return a ? QString("Cause: %1. %2.").arg(QString::fromUtf8(a->cause), QString::fromUtf8(a->remedy)) : QString();
}

QString WithFailureCause(const QString& message, Failure kind)
{
    const QString cause = FailureCause(kind);
    // Without a cause the message goes back unchanged, with no empty line after it.
    return cause.isEmpty() ? message : message + "\n" + cause;
}

QString StartAdvice(Failure kind)
{
    const Advice* a = adviceOf(kind);
    if (!a) return ThenStartAgain(QString::fromUtf8(kCorrectTheCause));
    QString cause = QString::fromUtf8(a->cause);
    // Causes are stored in lower case to follow "Cause: "; here one opens a sentence. Indexing the
    // first character needs a cause that is not empty, so each entry must have one.
    cause[0] = cause[0].toUpper();
    return cause + ". " + StartRemedy(kind);
}

QString StartRemedy(Failure kind) { return RemedyThen(kind, QString::fromUtf8(kStartAgain)); }

QString RemedyThen(Failure kind, const QString& next)
{
    const Advice* a = adviceOf(kind);
    if (!a) return ThenAgain(QString::fromUtf8(kCorrectTheCause), next);
    // With `next` as "run it again", DiskFull gives "Make room on it, then run it again.", while
    // ProgramFault gives its remedy and a full stop only.
    return a->startAgain ? ThenAgain(QString::fromUtf8(a->remedy), next) : QString::fromUtf8(a->remedy) + ".";
}

QString FolderRemedy(Failure kind, const QString& about)
{
    const Advice* a = adviceOf(kind);
    // Kinds whose entry has no folder wording, such as ProgramFault and DocumentKept, get the same
    // general phrase as kinds with no entry.
    if (!a || !a->inFolder) return QString::fromUtf8(kCorrectTheCause);
    const QString remedy = QString::fromUtf8(a->inFolder);
    // arg is called only where there is a placeholder, as Qt warns about a missing one. DiskFull
    // with an empty `about` gives "Make room on the disk"; Damaged with "the missing file" gives
    // "Put the missing file back from a backup of the folder".
    return remedy.contains("%1") ? remedy.arg(about.isEmpty() ? QString::fromUtf8(a->about) : about) : remedy;
}

QString ThenStartAgain(const QString& remedy) { return ThenAgain(remedy, QString::fromUtf8(kStartAgain)); }

QString ThenAgain(const QString& remedy, const QString& next) { return remedy + ", then " + next + "."; }

QString UpgradeAdvice(Failure kind)
{
    const Advice* a = adviceOf(kind);
    const QString advice = StartAdvice(kind);
    // StartAdvice already ends with a full stop, so a space is enough before the extra sentence.
    return a && a->afterUpgrade ? advice + " " + QString::fromUtf8(a->afterUpgrade) + "." : advice;
}

Failure FailureOf(const std::exception& e)
{
    // The pointer form of the cast gives null for a foreign exception instead of throwing.
    const auto* db = dynamic_cast<const DbException*>(&e);
    return db ? db->Kind() : Failure::Other;
}

} // namespace db
