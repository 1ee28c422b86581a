#pragma once
// What the start and upgrade of a data folder lend to other work on the
// whole folder, the way back (TakeBack.cpp): the folder's start lock, the
// check of its files, one connection holding every file's write lock in one
// transaction, the steps and the room they need, the bytes to tell
// afterwards what a failure left.  Written once, by job: the server's
// scripts (ServerScripts.cpp), the checks, waits and locks of the folder's
// files (FolderChecks.cpp), the upgrade (FolderUpgrade.cpp); used by the
// embedded server alone, never by the program above it.

#include "../Error.h"
#include "EmbeddedServer.h"

#include <QByteArray>
#include <QDir>
#include <QLockFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db::embedded::folderwork {

inline QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

// Refuses the folder (DataFolderRefused) with `message`, whole.
[[noreturn]] void refuse(const QString& message);

// What follows a remedy in a start's refusal, and in a way back's.
inline constexpr char kStartAgain[] = "start the program again";
inline constexpr char kRunWayBackAgain[] = "run cashier --way-back again";

// Takes the folder's start lock ("server.lock"), as a start does: waiting
// for another program starting on it, refused (DataFolderRefused, saying
// what to do, then `next`) where it cannot be taken.
void takeStartLock(const QString& dataFolder, QLockFile& lock, const QString& next = kStartAgain);

// The other processes of this machine that hold a database file of the
// folder open, each as "<program> (process <pid>)": a program of an earlier
// release keeps its connection's files open while it runs, and takes no lock
// of this program's that would tell it is there.  Empty where none is seen,
// and always where the system shows no process's open files (anywhere but
// Linux), or shows none of another user's.
QStringList processesHoldingFolder(const QString& dataFolder);

// Refused when the server's scripts are missing.
void requireScripts();

// The files of a folder that SQLite opens: the catalogue, the databases and
// the print buffer's.
QStringList databaseFiles();

// A database file checked as a start checks it: empty `why` when sound,
// else why, with its kind (Damaged, NotWritable, InUse past the wait).
struct FileState {
    QString why;
    Failure kind = Failure::Other;
};
FileState checkDatabaseFile(const QString& path);

// The folder's schema version (1 for a stamped version-1 folder); a folder
// whose version cannot be told is refused.
int versionOfFolder(const QString& dataFolder);
// The version a copy ("before-upgrade-<version>-<date>") was taken of.
int versionOfCopy(const QString& copy);
// The tables `database`'s file lacks at `version`.
QStringList lackingTables(const QString& dataFolder, const QString& database, int version);

// An upgrade step and its way back ("NNNN-<words>.back.sql" beside it; the
// path is given whether the file exists or not).
struct StepFiles {
    int version;
    QString file;
    QString back;
};
std::vector<StepFiles> steps();
// A step's script as it is run (the server's collation given to text types).
QString stepScript(const QString& file);

// `statement` with the name of the view it makes qualified by `database`
// (a schema script and sqlite_master keep it without); empty when it makes
// no view.
QString qualifiedView(const QString& statement, const QString& database);

// The statements that record the folder's schema version and the stamp of
// its views in the catalogue, inside the caller's transaction.
QStringList schemaRecord(int version, const QString& views);

// The files a step's script writes: those of the databases it names; one of
// no statement writes none, one naming none may write any.
QStringList filesOfStep(const QString& file);

// The room on the disk that rewriting `files` of the folder needs at most:
// for each, its journal and as much again for what is made again, and the
// views made again in every file with their journals.
qint64 roomForRewriting(const QString& dataFolder, const QStringList& files);
qint64 megabytes(qint64 bytes);

// A refusal's pointer to the folder's newest copy, with the way back to it
// (empty when there is none), as every refusal of a start words it; with
// `lastResortOnly`, for a folder that cannot be taken back in place, only
// the putting back of the copy.
QString orTheCopy(const QString& dataFolder, bool lastResortOnly = false);

// What a failed transaction over the folder left, once seen: every file as
// it was, or the files (`changed`) whose journals `next` (the next start, a
// run of the way back) rolls back.
QString leftAfterFailure(const QStringList& changed, const QString& next = "the next start");

// What a way back that was stopped before it ended left (its mark in the
// folder, see TakeBack.cpp), once the files' journals were rolled back: a
// sentence saying whether it had taken the folder back or was rolled back,
// and the mark removed; empty where there was none.  Under the start lock.
QString stoppedWayBack(const QString& dataFolder);

// `run`'s answer; a refusal (or failure) after a stopped way back was told
// (`stopped`, read from its mark and the mark removed) carries that ahead of
// its own words, so that the stop is told once, whatever follows it.
template <typename Run>
auto withStopTold(const QString& stopped, Run run) -> decltype(run())
{
    try {
        return run();
    } catch (const DataFolderRefused& e) {
        if (stopped.isEmpty()) throw;
        throw DataFolderRefused(stopped + " " + e.Description());
    } catch (const DbException& e) {
        if (stopped.isEmpty()) throw;
        throw DbException(e.Number(), e.Source(), stopped + " " + e.Description(), e.Kind());
    }
}

// One connection on the whole folder (the catalogue as main database, every
// file attached under its name) in a transaction that holds every file's
// write lock, once no other program holds any lock on them (each waited for
// as a start waits); spent super-journals cleared.  A failure raises
// DbException with its kind.  Rolled back unless committed.
class LockedFolder {
public:
    explicit LockedFolder(const QString& dataFolder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    void exec(const QString& sql, const QString& where = {});
    QStringList column(const QString& sql);
    // Drops every view of every file, as an upgrade does before its steps.
    void dropViews();
    // Whether the last failure was a script's own refusal (raise_error).
    bool raised() const;
    void commit();
    void rollback();

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

// The bytes of the folder's files as they are now, each file kept open
// until this ends (closing a file lets go of the process's locks on it).
class FolderBytes {
public:
    explicit FolderBytes(const QString& dataFolder);
    ~FolderBytes();
    // The files whose bytes differ now, once any journal a failed
    // transaction left hot was rolled back.  Call once the transaction's
    // connection has let go.
    QStringList changed();

private:
    QString m_folder;
    QMap<QString, QByteArray> m_before;
    struct Open;
    std::unique_ptr<Open> m_open;
};

} // namespace db::embedded::folderwork
