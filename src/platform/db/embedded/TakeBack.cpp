#include "TakeBack.h"

#include "../FailureCause.h"
#include "EmbeddedBackend.h"
#include "EmbeddedServer.h"
#include "FolderWork.h"
#include "SqliteFailures.h"
#include "WayBack.h"
#include "WriterTurns.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <optional>
#include <sqlite3.h>

namespace db::embedded {
namespace {

using namespace folderwork;

// What to do, then run the way back again: it is a command, not a start.
QString wayBackRemedy(Failure kind) { return RemedyThen(kind, kRunWayBackAgain); }

// In the folder while a way back's transaction may be under way ("<from>
// <to> <copy>"): a way back stopped before it ended leaves it, for the next
// run or start to tell what it left once the journals are rolled back, and
// to give the copy it retired its name back, or finish retiring it.
const char* const kRunning = ".way-back-running";

// The mark written for the way back from `from` to `to` of `copy`, removed
// when it ends, whether taken back or refused; only a stop leaves it.  A
// folder that refuses it is refused: without it, a stop would leave the copy
// under a name that says the folder was taken back to it.
class RunningMark {
public:
    RunningMark(const QString& dataFolder, int from, int to, const QString& copy)
        : m_file(QDir(dataFolder).filePath(kRunning))
    {
        QSaveFile mark(m_file);
        const QByteArray text = QString("%1 %2 %3").arg(from).arg(to).arg(QFileInfo(copy).fileName()).toUtf8();
        if (!(mark.open(QIODevice::WriteOnly) && mark.write(text) == text.size() && mark.commit()))
            refuse(QString("The data folder %1 cannot be taken back: its file %2 cannot be written (%3). Nothing in "
                           "it was changed. %4")
                       .arg(nativePath(dataFolder), kRunning, mark.errorString(),
                            ThenAgain(FolderRemedy(Failure::NotWritable), kRunWayBackAgain)));
    }
    ~RunningMark() { QFile::remove(m_file); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    QString m_file;
};

// Whether the folder records the schema version `to` (a version-1 folder,
// taken back, records none).
bool atVersion(const QString& dataFolder, int to)
{
    const int now = folderSchemaVersion(dataFolder);
    return now == to || (to == 1 && now == 0);
}

// What the folder is given back from its copy: the views of each file, in
// the order they were made, and the catalogue's schema record (none for a
// version-1 copy, which had none).
struct CopySchema {
    struct View {
        QString attached;
        QString sql;
    };
    std::vector<View> views;
    std::optional<std::pair<int, QString>> record;
    QByteArray stamp;
    bool hasStamp = false;
};

// The first column of each row of `sql` on `file`, opened read-only; no
// value when the file cannot be read.
std::optional<QList<QStringList>> rowsOf(const QString& file, const char* sql, QString& why)
{
    sqlite3* db = nullptr;
    std::optional<QList<QStringList>> rows;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            QList<QStringList> out;
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                QStringList cells;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                out << cells;
            }
            if (rc == SQLITE_DONE) rows = out;
        }
        sqlite3_finalize(st);
    }
    if (!rows) why = nativePath(file) + ": " + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return rows;
}

// The copy's views and record, read before anything is changed; a copy that
// cannot be read is refused.
CopySchema readCopy(const QString& copy, const QString& failedTo)
{
    CopySchema schema;
    QString why;
    const QDir dir(copy);
    const auto unreadable = [&] {
        refuse(QString("%1: its copy %2 cannot be read (%3), and the views of that version are read from it. Nothing "
                       "in the folder was changed. The folder itself is sound, and this program keeps working on it. "
                       "To take it back all the same, put the copy back from a backup of the folder made since the "
                       "upgrade (one holding the copy whole), then %4.")
                   .arg(failedTo, nativePath(copy), why, kRunWayBackAgain));
    };
    for (const QString& name : databaseNamesWithPrintBuffer()) {
        const auto views =
            rowsOf(dir.filePath(name.toLower() + ".db"), "SELECT sql FROM sqlite_master WHERE type = 'view' ORDER BY rowid", why);
        if (!views) unreadable();
        for (const QStringList& v : *views) {
            const QString sql = qualifiedView(v.value(0), name);
            if (!sql.isEmpty()) schema.views.push_back({name, sql});
        }
    }
    const QString catalogue = dir.filePath("catalogue.db");
    const auto recorded =
        rowsOf(catalogue, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'server_schema'", why);
    if (!recorded) unreadable();
    if (recorded->value(0).value(0) != "0") {
        const auto row = rowsOf(catalogue, "SELECT version, views FROM server_schema", why);
        if (!row || row->size() != 1) {
            if (row) why = nativePath(catalogue) + ": its schema record is not one row";
            unreadable();
        }
        schema.record = std::pair{row->at(0).value(0).toInt(), row->at(0).value(1)};
    }
    QFile stamp(dir.filePath("server.stamp"));
    if (stamp.exists()) {
        if (!stamp.open(QIODevice::ReadOnly)) {
            why = nativePath(stamp.fileName()) + ": " + stamp.errorString();
            unreadable();
        }
        schema.stamp = stamp.readAll();
        schema.hasStamp = true;
    }
    return schema;
}

// Every file sound, present and writable, as a start checks them.
void checkFiles(const QString& dataFolder, const QString& failedTo)
{
    QStringList missing;
    for (const QString& file : databaseFiles())
        if (!QFileInfo::exists(QDir(dataFolder).filePath(file))) missing << file;
    if (!missing.isEmpty())
        refuse(QString("%1: %2 %3 missing. Nothing in the folder was changed. %4%5")
                   .arg(failedTo, missing.join(", "), missing.size() == 1 ? "is" : "are", wayBackRemedy(Failure::Damaged),
                        orTheCopy(dataFolder, true)));
    for (const QString& file : databaseFiles()) {
        const FileState state = checkDatabaseFile(QDir(dataFolder).filePath(file));
        if (state.why.isEmpty()) continue;
        if (state.kind == Failure::InUse || state.kind == Failure::NotWritable)
            refuse(QString("%1: its file %2 %3 (%4). Nothing in the folder was changed. %5")
                       .arg(failedTo, file,
                            state.kind == Failure::InUse ? "is held by another program" : "cannot be opened for writing",
                            state.why, wayBackRemedy(state.kind)));
        refuse(QString("%1: its file %2 is damaged or unreadable: %3. Nothing in it was changed. %4%5")
                   .arg(failedTo, file, state.why, wayBackRemedy(Failure::Damaged), orTheCopy(dataFolder, true)));
    }
}

// Every attached file's pages, inside the transaction: a damaged page found
// by no start's cheap check is told before a step reads it.  SQLite's quick
// check reads every page and record of the file as the full check does; it
// leaves out only comparing each index entry with its table row, which the
// full check does through the server's collation, row by row, for most of
// its time.  Damage to a page, a record or the file's structure is found
// all the same.
void checkIntegrity(LockedFolder& c)
{
    for (const QString& name : QStringList{"main"} + databaseNamesWithPrintBuffer()) {
        const QStringList found = c.column(QString("PRAGMA \"%1\".quick_check(1)").arg(name));
        if (found != QStringList{"ok"})
            throw DbException(ErrorNumber::GeneralError, kSource,
                              QString("its file %1 is damaged (%2)")
                                  .arg(name == "main" ? QStringLiteral("catalogue.db") : name.toLower() + ".db",
                                       found.join("; ")),
                              Failure::Damaged);
    }
}

// The stamp the program of the copy's version reads beside the databases
// (a version-1 program takes a folder without it for an empty one): as the
// copy's.  Never read by this program at versions past 1, so a stop before
// it is written leaves nothing wrong that the next run does not write.
void putStamp(const QString& dataFolder, const QByteArray& copied, int to)
{
    QFile stamp(QDir(dataFolder).filePath("server.stamp"));
    const QByteArray now = stamp.open(QIODevice::ReadOnly) ? stamp.readAll() : QByteArray();
    stamp.close();
    if (now != copied && (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) || stamp.write(copied) != copied.size()))
        refuse(QString("The data folder %1 was taken back to schema version %2, but its server.stamp could not be "
                       "written as the copy's (%3). %4")
                   .arg(nativePath(dataFolder))
                   .arg(to)
                   .arg(stamp.errorString(), wayBackRemedy(Failure::NotWritable)));
}

} // namespace

namespace {

// The way back, once every file was checked and what a stopped run left was
// told (`stopped`).
TakenBack takeBackChecked(const QString& dataFolder, const QString& stopped)
{
    const QString where = nativePath(dataFolder);
    // Copies an earlier program of this release took the folder back to,
    // under their own name, retired first, as a start retires them.
    retireTakenBackCopies(dataFolder);
    const int version = versionOfFolder(dataFolder);
    const QString copy = wayBackCopy(dataFolder, version);
    if (copy.isEmpty())
        refuse(QString("The data folder %1 cannot be taken back: it holds no copy of an upgrade (before-upgrade-*), so "
                       "there is no version before to go back to. Nothing in it was changed.")
                   .arg(where));
    const int to = versionOfCopy(copy);
    TakenBack done{version, to, copy, false, stopped, {}};
    if (to == version) {
        done.already = true;
        // Taken back by a run of this program that stopped before it
        // retired the copy or wrote its stamp, as its mark tells.  A list
        // beside a copy of the folder's own version says nothing of how the
        // folder got there: the copy may have been put back (the last
        // resort), the folder then lacking all the list names, or a release
        // before may have taken the folder back to it; the copy is left as
        // it is, its list unchanged.
        const bool unfinished = !isRetired(copy) && !stopped.isEmpty();
        if (!stopped.isEmpty() || unfinished) {
            QFile stamp(QDir(copy).filePath("server.stamp"));
            if (stamp.open(QIODevice::ReadOnly)) putStamp(dataFolder, stamp.readAll(), to);
        }
        if (unfinished) {
            const Retired retired = retireCopy(dataFolder, copy);
            if (retired.copy.isEmpty()) {
                done.listNotWritten = retired.why;
            } else {
                retireDone(retired.copy);
                done.copy = retired.copy;
            }
        }
        return done;
    }
    const QString failedTo = QString("The data folder %1 cannot be taken back from schema version %2 to %3")
                                 .arg(where)
                                 .arg(version)
                                 .arg(to);
    if (to > version)
        refuse(QString("%1, the version of its newest copy %2: the copy is of a newer version than the folder. "
                       "Nothing in the folder was changed. Open it with the program of its version.")
                   .arg(failedTo, nativePath(copy)));
    if (version > scriptsSchemaVersion())
        refuse(QString("%1: it was made by a newer program (this program's schema is version %2), whose way back "
                       "this program does not know. Nothing in it was changed. Take it back with the newer program.")
                   .arg(failedTo)
                   .arg(scriptsSchemaVersion()));

    if (anotherProgramOn(dataFolder))
        refuse(QString("%1: another program is on the folder (a cashier's program or a tool with the folder open). "
                       "Nothing in it was changed. %2")
                   .arg(failedTo, wayBackRemedy(Failure::InUse)));
    for (const QString& database : databaseNames()) {
        const QStringList lacking = lackingTables(dataFolder, database, version);
        if (!lacking.isEmpty())
            refuse(QString("%1: its file %2 is a sound database file but lacks the tables of its database (%3). "
                           "Nothing in it was changed. %4%5")
                       .arg(failedTo, database.toLower() + ".db", lacking.join(", "), wayBackRemedy(Failure::WrongFile),
                            orTheCopy(dataFolder, true)));
    }

    // The steps' ways back, the newest first; each must be there before any
    // is run.
    std::vector<StepFiles> backs;
    for (const StepFiles& s : steps())
        if (s.version > to && s.version <= version) backs.insert(backs.begin(), s);
    QStringList written;
    for (const StepFiles& s : backs) {
        if (!QFileInfo::exists(s.back))
            refuse(QString("%1: the step %2 has no way back (%3 is missing). Nothing in the folder was changed. %4")
                       .arg(failedTo, QFileInfo(s.file).fileName(), QFileInfo(s.back).fileName(),
                            StartAdvice(Failure::ProgramFault)));
        for (const QString& file : filesOfStep(s.back))
            if (!written.contains(file)) written << file;
    }
    const CopySchema schema = readCopy(copy, failedTo);

    // Room before a byte is touched, as an upgrade weighs it (no copy here).
    const qint64 room = roomForRewriting(dataFolder, written);
    const QStorageInfo disk(dataFolder);
    if (disk.isValid() && disk.bytesAvailable() < room)
        refuse(QString("%1: the disk holding it has too little room. Nothing in the folder was changed. The way back "
                       "needs %2 MB free for the journals and what its steps make again, and the disk has %3 MB free. "
                       "%4")
                   .arg(failedTo)
                   .arg(megabytes(room))
                   .arg(disk.bytesAvailable() >> 20)
                   .arg(wayBackRemedy(Failure::DiskFull)));

    std::optional<FolderBytes> before;
    const RunningMark running(dataFolder, version, to, copy);
    QString retired, notRetired;
    try {
        LockedFolder c(dataFolder);
        before.emplace(dataFolder);
        checkIntegrity(c);
        // Views gone while the steps run, as in an upgrade: a column taken
        // away must not be read by one.
        c.dropViews();
        for (const StepFiles& s : backs) {
            try {
                c.exec(stepScript(s.back));
            } catch (const DbException& e) {
                // A way back's own refusal names the documents in the
                // reader's words; any other failure says which step met it.
                if (!c.raised())
                    throw DbException(e.Number(), e.Source(),
                                      e.Description() + " (in " + QFileInfo(s.back).fileName() + ")", e.Kind());
                throw DbException(e.Number(), e.Source(), e.Description(), Failure::DocumentKept);
            }
        }
        for (const CopySchema::View& v : schema.views) c.exec(v.sql, v.attached + " view of the copy");
        if (schema.record) {
            for (const QString& sql : schemaRecord(schema.record->first, schema.record->second)) c.exec(sql);
        } else {
            // A version-1 folder records no version: its program knows it by
            // its stamp, and an upgrade again records it.
            c.exec("DROP TABLE IF EXISTS main.server_schema");
        }
        // The copy retired, with its note, before the commit: from the
        // moment the folder is at the copy's version, the program before
        // finds no copy of its own version to list beside.  A stop before
        // the commit gives it its name back at the next run or start (the
        // mark names it).
        const Retired r = retireCopy(dataFolder, copy);
        notRetired = r.why;
        if (r.copy.isEmpty()) throw DbException(ErrorNumber::GeneralError, kSource, r.why, Failure::NotWritable);
        retired = r.copy;
        c.commit();
    } catch (const DbException& e) {
        // Said only once seen: the bytes of every file as they were before.
        const QStringList changed = before ? before->changed() : QStringList{};
        // A commit that took effect though it reported a failure: taken back.
        if (retired.isEmpty() || !atVersion(dataFolder, to)) {
            unretire(retired);
            const QString left = leftAfterFailure(changed, "running cashier --way-back again");
            const bool damaged = e.Kind() == Failure::Damaged;
            if (!notRetired.isEmpty()) refuse(QString("%1. %2 %3").arg(failedTo, notRetired, left));
            // A document kept: the remedy offers the copy all the same, so
            // it says what the program before must then never give back.
            const QString never = e.Kind() == Failure::DocumentKept ? neverGiveBack(copy) : QString();
            refuse(QString("%1: %2. %3 %4%5")
                       .arg(failedTo, e.Description(), left, wayBackRemedy(e.Kind()),
                            damaged ? orTheCopy(dataFolder, true) : never.isEmpty() ? QString() : " " + never));
        }
    }
    retireDone(retired);
    if (schema.hasStamp) putStamp(dataFolder, schema.stamp, to);
    done.copy = retired;
    return done;
}

} // namespace

TakenBack takeDataFolderBack(const QString& dataFolder)
{
    requireScripts();
    const QString where = nativePath(dataFolder);
    if (!QFileInfo::exists(QDir(dataFolder).filePath("catalogue.db")))
        refuse(QString("The data folder %1 holds no data of this program (no catalogue.db): there is nothing to take "
                       "back. Nothing in it was changed.")
                   .arg(where));
    QLockFile lock(QDir(dataFolder).filePath("server.lock"));
    takeStartLock(dataFolder, lock, kRunWayBackAgain);
    // A program of an earlier release on the folder takes none of this
    // program's locks; it is seen by the files it holds open, before any is
    // opened here.
    if (const QStringList holders = processesHoldingFolder(dataFolder); !holders.isEmpty())
        refuse(QString("The data folder %1 cannot be taken back: %2 %3 a file of it open (a cashier's program of "
                       "this release or one before, or a tool). Nothing in it was changed. Close %4 (and every "
                       "program on the folder on other computers), then %5.")
                   .arg(where, holders.join(", "), holders.size() == 1 ? "has" : "have",
                        holders.size() == 1 ? "it" : "them", kRunWayBackAgain));

    // Every file checked first: opening them for writing rolls back the
    // journals a stopped run or save left, so the version read next is the
    // one the files hold.
    checkFiles(dataFolder, QString("The data folder %1 cannot be taken back").arg(where));
    // Told once: by this run's answer, a refusal included.
    const QString stopped = stoppedWayBack(dataFolder);
    return withStopTold(stopped, [&] { return takeBackChecked(dataFolder, stopped); });
}

QString folderwork::stoppedWayBack(const QString& dataFolder)
{
    QFile mark(QDir(dataFolder).filePath(kRunning));
    if (!mark.open(QIODevice::ReadOnly)) return {};
    const QStringList fields = QString::fromUtf8(mark.readAll()).split(' ');
    mark.close();
    const int to = fields.value(1).toInt();
    // The copy it retired, or was to retire (a mark of an earlier program of
    // this release names none: the newest, of the version it went back to).
    QString copy;
    if (const QString name = fields.value(2); !name.isEmpty()) {
        const QDir dir(dataFolder);
        copy = dir.exists(retiredName(name)) ? dir.filePath(retiredName(name)) : dir.filePath(name);
    } else if (const QString newest = newestCopy(dataFolder); !newest.isEmpty() && versionOfCopy(newest) == to) {
        copy = newest;
    }
    QString told;
    if (atVersion(dataFolder, to)) {
        told = QString("A way back of the data folder %1 (cashier --way-back) was stopped after it had taken the folder "
                       "back to schema version %2: it holds everything it held, at that version.")
                   .arg(nativePath(dataFolder))
                   .arg(to);
        if (!copy.isEmpty() && QFileInfo::exists(copy)) {
            const Retired retired = retireCopy(dataFolder, copy);
            if (retired.copy.isEmpty()) told += " " + retired.why;
            else retireDone(retired.copy);
        }
    } else {
        told = QString("A way back of the data folder %1 (cashier --way-back) was stopped before it ended: what it had "
                       "begun was rolled back, and the folder is as it was before it, at schema version %2.")
                   .arg(nativePath(dataFolder))
                   .arg(folderSchemaVersion(dataFolder));
        unretire(copy);
    }
    QFile::remove(mark.fileName());
    return told;
}

static QString whatWasDone(const QString& dataFolder, const TakenBack& done);

QString takenBackText(const QString& dataFolder, const TakenBack& done)
{
    QStringList told;
    if (!done.stopped.isEmpty()) told << done.stopped;
    told << whatWasDone(dataFolder, done);
    if (!done.listNotWritten.isEmpty()) told << done.listNotWritten;
    return told.join(' ');
}

static QString whatWasDone(const QString& dataFolder, const TakenBack& done)
{
    const QString where = nativePath(dataFolder);
    // Retired, the copy is no way back: its note says what is left of it.
    const QString note = isRetired(done.copy)
                             ? QString(" It is no longer a way back: read its note %1 before putting it back.")
                                   .arg(nativePath(issuedSinceFile(done.copy)))
                             : QString();
    if (done.already)
        return QString("The data folder %1 is at schema version %2 already, the version of its copy %3: there "
                       "is nothing to take back.%4 Start %5 on it.")
            .arg(where)
            .arg(done.toVersion)
            .arg(nativePath(done.copy), note, programOfSchema(done.toVersion));
    return QString("The data folder %1 was taken back from schema version %2 to %3, the version of its newest copy, "
                   "keeping every document stored since the upgrade. The copy is kept as %4.%5 Start %6 on the "
                   "folder; this program started on it brings it up to date again, taking a new copy first.")
        .arg(where)
        .arg(done.fromVersion)
        .arg(done.toVersion)
        .arg(nativePath(done.copy), note, programOfSchema(done.toVersion));
}

} // namespace db::embedded
