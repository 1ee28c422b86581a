#include "FolderUpgrade.h"

#include "../FailureCause.h"
#include "EmbeddedBackend.h"
#include "EmbeddedServer.h"
#include "FolderChecks.h"
#include "FolderWork.h"
#include "ServerScripts.h"
#include "SqliteFailures.h"
#include "WayBack.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>

namespace db::embedded {
namespace folderwork {
std::vector<Step> upgradeSteps()
{
    static const QRegularExpression name(R"(^(\d{4})-[^/]*\.sql$)");
    std::vector<Step> steps;
    for (const QFileInfo& f : scripts("upgrade")) {
        if (f.fileName().endsWith(kBackSuffix)) continue;
        const QRegularExpressionMatch m = name.match(f.fileName());
        if (!m.hasMatch())
            throw DbException(ErrorNumber::GeneralError, kSource,
                              "Upgrade step " + f.fileName() + " is not named NNNN-<words>.sql");
        const int version = m.captured(1).toInt();
        if (version < 2 || (!steps.empty() && steps.back().version == version))
            throw DbException(ErrorNumber::GeneralError, kSource,
                              "Upgrade step " + f.fileName() + " repeats a version or starts below 0002");
        steps.push_back({version, f.filePath()});
    }
    return steps;
}

QStringList schemaRecord(int version, const QString& views)
{
    return {kSchemaTable, "DELETE FROM main.server_schema",
            QString("INSERT INTO main.server_schema VALUES (%1, '%2')").arg(version).arg(QString(views).replace('\'', "''"))};
}

void createViewsAndRecord(FolderConnection& c, const std::vector<ViewStatement>& views, int version)
{
    for (const ViewStatement& v : views) c.exec(v.sql, v.database + " view");
    for (const QString& sql : schemaRecord(version, QString::fromLatin1(viewsStamp(views)))) c.exec(sql);
}

Recorded recordedSchema(const QString& dataFolder)
{
    sqlite3* db = nullptr;
    Recorded r;
    StartWait wait{"catalogue.db"};
    if (sqlite3_open_v2(catalogueFile(dataFolder).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        waitAsAStart(db, wait);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT version, views FROM server_schema", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            r.version = sqlite3_column_int(st, 0);
            r.views = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

namespace {

// Copies a file through SQLite's backup, on a connection of its own: the
// caller's transaction holds every file's write lock, so what is copied is
// what the files hold between two saves.
void copyDatabase(const QString& from, const QString& to)
{
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    QString why;
    int code = SQLITE_OK;
    if ((code = sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr)) != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(src));
    else if ((code = sqlite3_open_v2(to.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr))
             != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(dst));
    else {
        StartWait wait{QFileInfo(from).fileName()};
        waitAsAStart(src, wait);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (!b) {
            code = sqlite3_errcode(dst);
            why = QString::fromUtf8(sqlite3_errmsg(dst));
        } else {
            // The step's own code: the destination's message is not set
            // until the backup is finished ("not an error" before).
            const int rc = sqlite3_backup_step(b, -1);
            if (rc != SQLITE_DONE) why = QString::fromUtf8(sqlite3_errstr(code = rc));
            const int end = sqlite3_backup_finish(b);
            if (end != SQLITE_OK && why.isEmpty()) why = QString::fromUtf8(sqlite3_errstr(code = end));
        }
    }
    sqlite3_close(src);
    sqlite3_close(dst);
    if (!why.isEmpty())
        throw DbException(ErrorNumber::GeneralError, kSource, why + " (copying " + from + ")",
                          failureOfSqlite(code));
}

// --- the upgrade ---------------------------------------------------------------

// Inside a copy's folder while the upgrade that took it has not been told to
// the person at the terminal (see upgradeTold): set before the commit, so
// that a stop between the commit and the message is told at the next start.
const char* const kUntold = ".upgrade-not-told";

// Inside a copy's folder while a program is telling the upgrade that took it
// (from its commit until upgradeTold): a lock that program holds, so that
// another start finding the upgrade untold knows whether it is being told
// now or was left untold by a program that stopped.  A program that ends
// without telling leaves it as a stopped one does, stale, never in force.
const char* const kTelling = ".upgrade-telling.lock";
std::mutex g_tellingMutex;
// By copy, the locks this program holds; never destroyed, so that an end
// without telling does not let them go as if it had told.
auto& g_telling = *new std::map<QString, std::unique_ptr<QLockFile>>;

// This program tells the upgrade that took `copy`.
void holdTelling(const QString& copy)
{
    auto lock = std::make_unique<QLockFile>(QDir(copy).filePath(kTelling));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return;
    std::lock_guard held(g_tellingMutex);
    g_telling[copy] = std::move(lock);
}

// Whether another program, alive, is telling the upgrade that took `copy`.
bool toldElsewhere(const QString& copy)
{
    {
        std::lock_guard held(g_tellingMutex);
        if (g_telling.count(copy)) return false;
    }
    QLockFile lock(QDir(copy).filePath(kTelling));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) return false;
    return lock.error() == QLockFile::LockFailedError;
}

// An upgrade's copy is made under a hidden name of its own and given its
// final one only once whole; one still under the hidden name is what a stop
// interrupted, a part of a copy of files the folder still holds.
QString partialCopyName(const QString& copyName) { return "." + copyName + ".partial"; }

} // namespace

// --- what an interrupted start left -----------------------------------------

void clearInterruptedCopies(const QString& dataFolder)
{
    static const QRegularExpression partial("^\\." + QRegularExpression::escape(kCopyPrefix)
                                            + R"(\d+-[0-9-]+\.partial$)");
    const QDir dir(dataFolder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (partial.match(name).hasMatch()) QDir(dir.filePath(name)).removeRecursively();
}

// The version a copy was taken of, from its name ("before-upgrade-<version>-<date>").
int versionOfCopy(const QString& copy) { return QFileInfo(copy).fileName().section('-', 2, 2).toInt(); }

// The files a step writes: those of the databases it names ("billing.",
// "INVENTORY." ...); a step naming none may write any.
QStringList filesOfStep(const QString& stepFile)
{
    const QString text = readFile(stepFile);
    if (statementsOf(text).isEmpty()) return {};
    QStringList files;
    for (const QString& name : databaseNamesWithPrintBuffer())
        if (text.contains(QRegularExpression("\\b\"?" + name + "\"?\\s*\\.", QRegularExpression::CaseInsensitiveOption)))
            files << name.toLower() + ".db";
    return files.isEmpty() ? databaseFiles() : files;
}

namespace {

void copyFolderFiles(const QString& dataFolder, const QString& to)
{
    if (!QDir().mkpath(to))
        throw DbException(ErrorNumber::GeneralError, kSource, "Cannot create " + nativePath(to),
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
    for (const QString& file : databaseFiles())
        copyDatabase(QDir(dataFolder).filePath(file), QDir(to).filePath(file));
    QFile stamp(QDir(dataFolder).filePath("server.stamp"));
    if (stamp.exists() && !stamp.copy(QDir(to).filePath("server.stamp")))
        throw DbException(ErrorNumber::GeneralError, kSource,
                          stamp.errorString() + " (copying " + stamp.fileName() + ")",
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
    QFile untold(QDir(to).filePath(kUntold));
    if (!untold.open(QIODevice::WriteOnly))
        throw DbException(ErrorNumber::GeneralError, kSource, "Cannot write " + untold.fileName(),
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
}

// The room an upgrade needs on the folder's disk, at most: the copy of the
// folder's files; for each file a step writes, its rollback journal (at
// most the file's own pages) and what the step may add to it (an index or
// a table made again is at most the size of what it is made from); and the
// views made again in every file, with their journals.
struct Room {
    qint64 copy = 0;
    qint64 steps = 0;
    qint64 total() const { return copy + steps; }
};

Room roomForUpgrade(const QString& dataFolder, const std::vector<Step>& steps)
{
    Room room;
    room.copy = sizeOf(dataFolder, copiedFiles());
    QSet<QString> written;
    for (const Step& s : steps)
        for (const QString& file : filesOfStep(s.file)) written.insert(file);
    room.steps = roomForRewriting(dataFolder, written.values());
    return room;
}

} // namespace

// Brings the folder from `from` to `toVersion`, see upgradeDataFolder.
QString upgradeFolder(const QString& dataFolder, int from, int toVersion)
{
    std::vector<Step> steps;
    for (const Step& s : upgradeSteps())
        if (s.version > from && s.version <= toVersion) steps.push_back(s);
    const std::vector<ViewStatement> views = viewStatements();
    const QString where = nativePath(dataFolder);
    const QString failedTo = QString("The data folder %1 could not be brought from schema version %2 to %3")
                                 .arg(where)
                                 .arg(from)
                                 .arg(toVersion);

    // Room first, before a file is touched: a disk that fills halfway
    // through a step leaves a journal to roll back and a file grown.
    const Room room = roomForUpgrade(dataFolder, steps);
    const QStorageInfo disk(dataFolder);
    if (disk.isValid() && disk.bytesAvailable() < room.total())
        // Not a full disk: one with too little room for this upgrade.  The
        // total is the sum of the parts as they are told, each rounded up.
        refuse(QString("%1: the disk holding it has too little room. Nothing in the folder was changed. The upgrade "
                       "needs %2 MB free (%3 MB for a copy of its files, %4 MB for the journals and what its steps "
                       "make again), and the disk has %5 MB free. %6")
                   .arg(failedTo)
                   .arg(megabytes(room.copy) + megabytes(room.steps))
                   .arg(megabytes(room.copy))
                   .arg(megabytes(room.steps))
                   .arg(disk.bytesAvailable() >> 20)
                   .arg(StartRemedy(Failure::DiskFull)));

    const QDir dir(dataFolder);
    const QString name =
        QString("%1%2-%3").arg(kCopyPrefix).arg(from).arg(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz"));
    const QString partial = dir.filePath(partialCopyName(name));
    const QString copy = dir.filePath(name);
    QMap<QString, QByteArray> before;
    OpenFiles heldOpen;  // closed only once the connection has let go of its locks
    bool named = false;
    std::optional<FolderConnection> c;
    try {
        // Every file's write lock before anything is read or copied: another
        // terminal's save waits, and the copy is of the files between saves.
        lockWholeFolder(dataFolder, c);
        before = fingerprint(dataFolder, heldOpen);
        copyFolderFiles(dataFolder, partial);
        // Whole: named before the commit, so that an upgraded folder never
        // lacks its copy.
        if (!QDir().rename(partial, copy))
            throw DbException(ErrorNumber::GeneralError, kSource,
                              "Cannot rename " + nativePath(partial) + " to " + name, Failure::NotWritable);
        named = true;
        dropViews(*c);
        for (const Step& s : steps) c->exec(stepScript(s.file), QFileInfo(s.file).fileName());
        createViewsAndRecord(*c, views, toVersion);
        c->exec("COMMIT");
    } catch (const DbException& e) {
        if (c) c->rollback();
        c.reset();
        heldOpen.clear();
        // A commit that took effect though it reported a failure keeps its copy.
        if (named && from != toVersion && recordedSchema(dataFolder).version == toVersion) return copy;
        QDir(named ? copy : partial).removeRecursively();
        // Said only once seen: the bytes of every file as they were before.
        const QStringList changed = changedSince(dataFolder, before);
        refuse(QString("%1: %2. %3 %4")
                   .arg(failedTo, e.Description(), folderwork::leftAfterFailure(changed), UpgradeAdvice(e.Kind())));
    }
    c.reset();
    holdTelling(copy);
    // An earlier try of this very upgrade that a stop interrupted before its
    // commit left a whole copy of the folder as it still was: this try's copy
    // holds the same and more.
    for (const QString& earlier : dir.entryList({QString(kCopyPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(earlier);
        if (path != copy && versionOfCopy(path) == from && QFile::exists(QDir(path).filePath(kUntold))
            && !QFile::exists(issuedSinceFile(path)))
            QDir(path).removeRecursively();
    }
    return copy;
}

// The tables of a database's file that it lacks at `version`: of those the
// schema scripts make, every one but those a later step makes (creates, or
// renames another to).
QStringList lackingTables(const QString& dataFolder, const QString& database, int version)
{
    QStringList required = schemaTables(database);
    for (const Step& s : upgradeSteps()) {
        if (s.version <= version) continue;
        const QString text = readFile(s.file);
        required.removeIf([&](const QString& table) {
            return text.contains(QRegularExpression(R"((CREATE\s+TABLE\s+(IF\s+NOT\s+EXISTS\s+)?|RENAME\s+TO\s+)("?\w+"?\.)?"?)"
                                                        + table + "\\b",
                                                    QRegularExpression::CaseInsensitiveOption));
        });
    }
    if (required.isEmpty()) return {};
    QStringList held;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databaseFile(dataFolder, database).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        StartWait wait{database.toLower() + ".db"};
        waitAsAStart(db, wait);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                held << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    required.removeIf([&](const QString& table) { return held.contains(table.toLower()); });
    return required;
}

// A refusal's pointer to the newest copy an upgrade took, when there is
// one: the whole folder of that day, for the program of its version (one
// file of it does not fit today's), with the way back to it.
QString orTheCopy(const QString& dataFolder, bool lastResortOnly)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty()) return {};
    // The folder was taken back to it: the copy lacks more than any list
    // names, and its list says what is left.
    if (takenBackTo(copy))
        return QString(" If there is none, read %1 first: the folder was taken back to its copy %2, which lacks "
                       "everything stored since it was taken.")
            .arg(nativePath(issuedSinceFile(copy)), nativePath(copy));
    // A refusal writes nothing, its copy's list included: it says when the
    // list is behind the folder instead.
    const QString behind = listOutOfDate(dataFolder);
    return QString(" If there is none, %1 holds the whole folder as it was before its last upgrade. %2%3")
        .arg(nativePath(copy), lastResortOnly ? lastResort(copy) : wayBack(copy),
             behind.isEmpty() ? QString() : " " + behind);
}

// An upgrade whose process stopped after its commit and before its message
// was shown: told at this start (the copy still marked untold, of a version
// below the folder's).
FolderReady untoldUpgrade(const QString& dataFolder, int version)
{
    FolderReady ready;
    const QString copy = newestCopy(dataFolder);
    if (!copy.isEmpty() && QFile::exists(QDir(copy).filePath(kUntold)) && versionOfCopy(copy) < version) {
        ready.untold = true;
        ready.byAnother = toldElsewhere(copy);
        if (!ready.byAnother) holdTelling(copy);
        ready.fromVersion = versionOfCopy(copy);
        ready.toVersion = version;
        ready.copy = copy;
    }
    return ready;
}

// The folder's schema version: the one recorded, else 1 for a folder
// that the version-1 program stamped, recorded by the transaction that
// next writes the folder.  A folder of neither is refused.
int versionOfFolder(const QString& dataFolder)
{
    const int recorded = recordedSchema(dataFolder).version;
    if (recorded > 0) return recorded;
    QFile stamp(QDir(dataFolder).filePath("server.stamp"));
    if (!(stamp.open(QIODevice::ReadOnly) && stamp.readAll() == versionOneStamp()))
        refuse(QString("The data folder %1 was made by an earlier program whose schema version cannot be told, "
                       "so it cannot be brought up to date. It was left as it was: open it with the program "
                       "that made it, or start this program on an empty folder.")
                   .arg(nativePath(dataFolder)));
    return 1;
}

std::vector<StepFiles> steps()
{
    std::vector<StepFiles> out;
    for (const Step& s : upgradeSteps()) out.push_back({s.version, s.file, s.back()});
    return out;
}

QString stepScript(const QString& file) { return withServerCollation(readFile(file)); }

} // namespace folderwork

using namespace folderwork;

const QByteArray& versionOneStamp()
{
    // What the version-1 scripts (schema and demo) stamped their folders
    // with, computed once from those scripts: the scripts change, a
    // version-1 folder's stamp does not.
    static const QByteArray stamp = "ec1dc07cdc6a5787fd925fa5fffcabad7e9ed71e";
    return stamp;
}

int scriptsSchemaVersion()
{
    const std::vector<Step> steps = upgradeSteps();
    return steps.empty() ? 1 : steps.back().version;
}

int folderSchemaVersion(const QString& dataFolder) { return recordedSchema(dataFolder).version; }

QString upgradeDataFolder(const QString& dataFolder, int toVersion)
{
    if (toVersion < 0) toVersion = scriptsSchemaVersion();
    return upgradeFolder(dataFolder, versionOfFolder(dataFolder), toVersion);
}

void upgradeTold(const QString& copy)
{
    QFile::remove(QDir(copy).filePath(kUntold));
    std::lock_guard held(g_tellingMutex);
    g_telling.erase(copy);
}

} // namespace db::embedded
