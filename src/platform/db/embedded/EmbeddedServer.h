#pragma once
// The embedded server: SQLite files in a data folder, one per database of the
// hospital's server, attached under the database names.  This header holds
// what the rest of the program may know of it: where its scripts live, how a
// data folder is created, and the clock tests may set.

#include "../Error.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db::embedded {

// The databases of the hospital's server, in the order they are attached,
// as the program gives them (see ProgramTables.h).
const QStringList& databaseNames();

// The print buffer's file: the receipt print buffer (see ProgramTables.h)
// lives in a file of its own, attached under this name beside the
// databases and never flushed to disk.  Its rows are only the copy of a
// stored receipt that the receipt report prints; losing them in a crash
// costs a reprint, which rebuilds them from the stored lines.  Kept apart,
// the buffer's writes after a save take neither the billing file's write
// lock nor a disk flush, so a save is one durable commit.
const QString& printBufferFile();

// The databases and then the print buffer's file: every file of a data
// folder's but the catalogue.
QStringList databaseNamesWithPrintBuffer();

// The attached name a table of `database` is found under: the print
// buffer's file for the buffer's tables, else the database itself.
QString attachedNameOf(const QString& database, const QString& table);

// Folder holding schema/, procedures/ and demo/: $CASHIER_SERVER_DIR, else
// "server" beside the program, else the source tree's server folder.
QString serverScriptsFolder();

// Creates the databases of a data folder that holds none yet from the
// schema scripts, records the scripts' schema version, then runs the given
// data scripts (T-SQL through a connection, so "billing..tbX" and
// "12/31/2026" read as the program writes them).  A folder that already
// holds a database file is refused: nothing here removes a file.
void createServer(const QString& dataFolder, const QStringList& dataScripts = {});

// Creates the print buffer's file of a data folder that has none yet.  A
// buffer file that cannot be read (damaged, emptied, not a database) holds
// only copies for printing: it is set aside under a name of its own
// ("print_buffer.db.damaged-<date>") and made again.
void ensurePrintBuffer(const QString& dataFolder);

// Why a data folder is not opened as it is: which file or what, and what to
// do.  Nothing of the folder was changed.  The text is whole, for the person
// at the terminal.
class DataFolderRefused : public DbException {
public:
    explicit DataFolderRefused(const QString& message);
};

// The schema version the scripts make: the highest step of server/upgrade
// ("NNNN-<words>.sql"), 1 when there is none.
int scriptsSchemaVersion();
// The version a data folder's databases record, 0 when they record none
// (a folder made before versions were recorded).
int folderSchemaVersion(const QString& dataFolder);
// The stamp the version-1 scripts wrote beside the databases of a folder
// they made ("server.stamp"): what tells a version-1 folder apart from an
// earlier one.
const QByteArray& versionOneStamp();

// Brings a data folder of an earlier version to `toVersion` (the scripts'
// version when -1) through the steps of server/upgrade, in one transaction
// across its files, after a copy of the folder is taken: every file that
// the program of the folder's version reads, its stamp included, made under
// a temporary name (".before-upgrade-<version>-<date>.partial/") and named
// "before-upgrade-<version>-<date>/" once whole, so that a folder put back
// from it opens in the program before as it was.  The version is recorded
// and the views made again in the same transaction.  All or nothing: a step
// that fails leaves every file's bytes as they were, the catalogue's too,
// and the copy is removed.  Answers the copy's folder.
QString upgradeDataFolder(const QString& dataFolder, int toVersion = -1);

// Why a database file is damaged (emptied, cut short, not a database),
// empty when it is sound or only busy with another program's write.
QString fileDamage(const QString& file);

// The tables the schema scripts make in `database` (views not included).
QStringList schemaTables(const QString& database);

// What the start did to a data folder.
enum class FolderStart { Built, Upgraded, ViewsReplaced, Current };

struct FolderReady {
    FolderStart did = FolderStart::Current;
    // An upgrade's: the schema versions before and after, and the folder
    // holding the copy of the files as they were before it.
    int fromVersion = 0;
    int toVersion = 0;
    QString copy;
    // The upgrade above was made by an earlier start that stopped before
    // it was told: this start tells it.
    bool untold = false;
    // With untold: the upgrade was made just now by another program started
    // on the folder, which is telling it too (it waits on its message).
    bool byAnother = false;
    // What a way back that was stopped before it ended left, told once
    // (empty when none was).
    QString stoppedWayBack;
};

// The upgrade that left `copy` has been told to the person at the terminal:
// later starts do not tell it again.
void upgradeTold(const QString& copy);

// Opens a data folder for the program: every start on the embedded server
// goes through it, deleting no file that holds data:
// - an upgrade that an earlier start made and never told is told (untold);
// - a folder with no database file yet is given the demo hospital, built
//   in a folder of its own and moved into place when whole;
// - a folder of an earlier schema version is upgraded (upgradeDataFolder),
//   refused while another process of the machine holds a file of it open
//   (a program of an earlier release still on it);
// - what a way back stopped before it ended left is told (stoppedWayBack);
// - a folder whose views differ from the scripts' has them made again;
// - what an interrupted start left is cleared: a partial copy of an
//   upgrade, and a super-journal that SQLite no longer needs once every
//   file's journal was rolled back.
// A second program starting at the same moment waits for the first
// (the folder's "server.lock") and then finds its work done.  A folder with
// a file missing or damaged, of an earlier schema that cannot be told, made
// by a newer program, on a full disk, or held by another program past the
// start's wait is refused (DataFolderRefused), its message naming the cause
// and what to do.
FolderReady prepareDataFolder(const QString& dataFolder);

// How long the start waits for another program's write lock on the
// folder's files before it says the folder is in use: as long as a save
// waits (30 s).  Tests shorten it.
void setFolderStartWait(int milliseconds);

// Told, at once and then again every few hundredths of a second, while the
// start waits for another program that holds a file of the folder (its name,
// "server.lock" for another program starting on it; empty where the wait may
// be for any of the files): answering false stops
// the wait, and the start is refused as the folder being in use.  An empty
// function: the start waits without telling.
void setFolderStartWaiting(std::function<bool(const QString& file)> waiting);

// Whether the start and the way back look at this machine's processes for
// one holding a file of the folder open (a program of an earlier release
// still on it): on, unless a test of a program on another computer, which
// no such look sees, turns it off to meet its locks as the start does.
void setFolderHoldersSeen(bool seen);

// The server clock behind GETDATE(); tests replace it.  Passing an empty
// function restores the system clock.
void setServerClock(std::function<QDateTime()> clock);
QDateTime serverNow();
// The system clock's wall-clock time in milliseconds, as serverNow() holds
// it (its milliseconds since the epoch in UTC terms); nothing while a test's
// clock stands in for it.  Made without a QDateTime: GETDATE() asks it for
// every row written, and answers the text it made last while it is the same.
std::optional<qint64> systemWallClockMs();

} // namespace db::embedded
