#include "EmbeddedServer.h"

#include "../Error.h"
#include "../FailureCause.h"
#include "EmbeddedBackend.h"
#include "FolderWork.h"
#include "ProgramTables.h"
#include "Procedures.h"
#include "SqliteFunctions.h"
#include "WayBack.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>

#ifndef CASHIER_SERVER_DIR
#define CASHIER_SERVER_DIR ""
#endif

namespace db::embedded {
namespace {

std::mutex g_clockMutex;
std::function<QDateTime()> g_clock;
std::atomic<int> g_startWaitMs{30000};
std::function<bool(const QString& file)> g_startWaiting;

// A start's wait for another program that holds a file of the folder: told
// at once, with the file's name, to whoever shows it (setFolderStartWaiting),
// and again while it lasts; it ends when the file is let go, when the start
// has waited as long as a save does, or when the person at the terminal
// stops it.
struct StartWait {
    explicit StartWait(QString f = {}, int limit = g_startWaitMs) : file(std::move(f)), limitMs(limit) {}
    QString file;  // the file waited for, empty when it may be any of them
    int limitMs;
    QElapsedTimer since;
};

int waitBusy(void* arg, int)
{
    auto* wait = static_cast<StartWait*>(arg);
    if (!wait->since.isValid()) wait->since.start();
    if (wait->since.elapsed() >= wait->limitMs) return 0;
    if (g_startWaiting && !g_startWaiting(wait->file)) return 0;
    QThread::msleep(25);
    return 1;
}

void waitAsAStart(sqlite3* db, StartWait& wait) { sqlite3_busy_handler(db, &waitBusy, &wait); }

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot read " + path);
    return QString::fromUtf8(f.readAll());
}

QFileInfoList scripts(const QString& sub)
{
    return QDir(QDir(serverScriptsFolder()).filePath(sub)).entryInfoList({"*.sql"}, QDir::Files, QDir::Name);
}

// Text columns compare as on the hospital's server (see the TSQL collation).
QString withServerCollation(QString ddl)
{
    static const QRegularExpression textType(
        R"(\b(n?varchar|n?char|n?text|sysname)\b(\s*\(\s*(\d+|max)\s*\))?(?!\s+collate))",
        QRegularExpression::CaseInsensitiveOption);
    return ddl.replace(textType, "\\1\\2 COLLATE TSQL");
}

void runDirect(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", why);
    }
    CallContext unused;
    registerFunctions(db, &unused);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString why = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", why + " in " + file, failureOfSqlite(rc));
}

QString databaseOfScript(const QFileInfo& f)
{
    const QString base = f.fileName();
    const QString db = base.left(base.indexOf('.'));
    for (const QString& n : databaseNames())
        if (n.compare(db, Qt::CaseInsensitive) == 0) return n;
    if (printBufferFile().compare(db, Qt::CaseInsensitive) == 0) return printBufferFile();
    throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                      "Schema script " + base + " does not start with a database name");
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void refuse(const QString& message) { throw DataFolderRefused(message); }

// The files that hold a folder's data: the catalogue and the databases.
// The print buffer's file holds only copies for printing and is not one.
QStringList dataFiles()
{
    QStringList files{QStringLiteral("catalogue.db")};
    for (const QString& name : databaseNames()) files << name.toLower() + ".db";
    return files;
}

QString fileOfAttached(const QString& dataFolder, const QString& name)
{
    return QDir(dataFolder).filePath(name.toLower() + ".db");
}

// --- statements of a script ---------------------------------------------

// The statements of a script, each with its leading comments and blanks
// taken off.
QStringList statementsOf(const QString& script)
{
    static const QRegularExpression lead(R"(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*)",
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    const QByteArray utf8 = script.toUtf8();
    qsizetype from = 0;
    for (qsizetype at = utf8.indexOf(';'); at >= 0; at = utf8.indexOf(';', at + 1)) {
        const QByteArray candidate = utf8.mid(from, at + 1 - from);
        if (!sqlite3_complete(candidate.constData())) continue;
        QString statement = QString::fromUtf8(candidate);
        statement.remove(lead);
        if (statement != ";" && !statement.isEmpty()) out << statement;
        from = at + 1;
    }
    // A last statement without its semicolon.
    QString rest = QString::fromUtf8(utf8.mid(from));
    rest.remove(lead);
    if (!rest.trimmed().isEmpty()) out << rest;
    return out;
}

// A schema script's CREATE VIEW statements are the views: made again at any
// start whose scripts' views differ from the folder's, never a version of
// their own.  Everything else of the schema scripts (tables, indexes) is the
// schema that upgrade steps change.
struct ViewStatement {
    QString database;
    QString sql;  // the name qualified by its database, with the server's collation
};

const QRegularExpression& createView()
{
    static const QRegularExpression re(R"(^CREATE\s+VIEW\s+(?:IF\s+NOT\s+EXISTS\s+)?)",
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

std::vector<ViewStatement> viewStatements()
{
    std::vector<ViewStatement> views;
    for (const QFileInfo& f : scripts("schema")) {
        const QString database = databaseOfScript(f);
        for (const QString& statement : statementsOf(readFile(f.filePath()))) {
            const QRegularExpressionMatch m = createView().match(statement);
            if (!m.hasMatch()) continue;
            QString sql = statement;
            sql.insert(m.capturedEnd(), "\"" + database + "\".");
            views.push_back({database, withServerCollation(sql)});
        }
    }
    return views;
}

QByteArray viewsStamp(const std::vector<ViewStatement>& views)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const ViewStatement& v : views) {
        hash.addData(v.database.toUtf8());
        hash.addData(QByteArrayView("\n"));
        hash.addData(v.sql.toUtf8());
    }
    return hash.result().toHex();
}

// --- upgrade steps --------------------------------------------------------

// A step's way back, beside it: run by the way back, never by an upgrade.
const char* const kBackSuffix = ".back.sql";

struct Step {
    int version;
    QString file;
    // "NNNN-<words>.back.sql" beside the step, whether it exists or not.
    QString back() const { return file.chopped(4) + kBackSuffix; }
};

std::vector<Step> upgradeSteps()
{
    static const QRegularExpression name(R"(^(\d{4})-[^/]*\.sql$)");
    std::vector<Step> steps;
    for (const QFileInfo& f : scripts("upgrade")) {
        if (f.fileName().endsWith(kBackSuffix)) continue;
        const QRegularExpressionMatch m = name.match(f.fileName());
        if (!m.hasMatch())
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "Upgrade step " + f.fileName() + " is not named NNNN-<words>.sql");
        const int version = m.captured(1).toInt();
        if (version < 2 || (!steps.empty() && steps.back().version == version))
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "Upgrade step " + f.fileName() + " repeats a version or starts below 0002");
        steps.push_back({version, f.filePath()});
    }
    return steps;
}

// --- one connection on the whole folder -----------------------------------

// The catalogue as main database and every file attached under its name, in
// the rollback-journal mode: a transaction across the files commits through
// SQLite's super-journal, all or nothing.
class FolderConnection {
public:
    explicit FolderConnection(const QString& dataFolder, int busyMs = g_startWaitMs)
    {
        if (sqlite3_open_v2(catalogueFile(dataFolder).toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr)
            != SQLITE_OK)
            fail(catalogueFile(dataFolder));
        m_wait.limitMs = busyMs;
        waitAsAStart(m_db, m_wait);
        registerFunctions(m_db, &m_call);
        for (const QString& name : QStringList{printBufferFile()} + databaseNames()) {
            exec(QString("ATTACH DATABASE '%1' AS \"%2\"")
                     .arg(QString(fileOfAttached(dataFolder, name)).replace('\'', "''"), name));
            exec(QString("PRAGMA \"%1\".journal_mode = DELETE").arg(name));
        }
    }
    ~FolderConnection() { sqlite3_close_v2(m_db); }
    FolderConnection(const FolderConnection&) = delete;
    FolderConnection& operator=(const FolderConnection&) = delete;

    void exec(const QString& sql, const QString& where = {})
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString why = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_free(error);
        if (rc != SQLITE_OK)
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              where.isEmpty() ? why : why + " (in " + where + ")", kindOf(rc, why));
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail(sql);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fail(sql);
        return out;
    }
    void rollback() { sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); }
    // Whether a script refused by raise_error (a way back naming a document).
    bool raised() const { return m_call.hasRaised; }

private:
    // A table missing from a database whose schema makes it: the file in
    // its place is a wrong one (the start's check of the files' tables
    // misses one a step names); else the step asks for what no file is
    // meant to have, the program's fault.
    static Failure kindOf(int rc, const QString& why)
    {
        if (const std::optional<MissingTable> missing = missingTableOf(why)) return kindOfMissingTable(*missing);
        return failureOfSqlite(rc);
    }

    [[noreturn]] void fail(const QString& where)
    {
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                          QString::fromUtf8(sqlite3_errmsg(m_db)) + " (in " + where + ")",
                          failureOfSqlite(sqlite3_errcode(m_db)));
    }
    sqlite3* m_db = nullptr;
    CallContext m_call;
    StartWait m_wait;
};

const char* const kSchemaTable = "CREATE TABLE IF NOT EXISTS server_schema (version INTEGER NOT NULL, views TEXT NOT NULL)";

void dropViews(FolderConnection& c)
{
    for (const QString& name : databaseNames() + QStringList{printBufferFile()})
        for (const QString& view :
             c.column(QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'view'").arg(name)))
            c.exec(QString("DROP VIEW \"%1\".\"%2\"").arg(name, view));
}

// Makes the scripts' views again (after dropViews) and records the folder's
// version with their stamp; inside the caller's transaction.
void createViewsAndRecord(FolderConnection& c, const std::vector<ViewStatement>& views, int version)
{
    for (const ViewStatement& v : views) c.exec(v.sql, v.database + " view");
    c.exec(kSchemaTable);
    c.exec("DELETE FROM main.server_schema");
    c.exec(QString("INSERT INTO main.server_schema VALUES (%1, '%2')")
               .arg(version)
               .arg(QString::fromLatin1(viewsStamp(views))));
}

struct Recorded {
    int version = 0;  // 0: none recorded
    QByteArray views;
};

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
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", why + " (copying " + from + ")",
                          failureOfSqlite(code));
}

// --- what a folder's files are ----------------------------------------------

// What a check of a database file found: nothing (sound), damage, or
// another program holding it past the wait.
struct FileCheck {
    QString why;  // empty when the file is sound
    Failure kind = Failure::Other;
    bool sound() const { return why.isEmpty(); }
    bool damaged() const { return kind == Failure::Damaged; }
};

// Checks a database file: cheap enough for every start, so no page-by-page
// check.  A file cut short (a copy stopped halfway, a truncation) is told by
// its header's page count.  The file is read through SQLite only: closing a
// file of its own would let go of the locks that this program's connections
// hold on it (POSIX locks are the process's, per file).
FileCheck checkFile(const QString& file, const QString& needTable = {}, int busyMs = g_startWaitMs)
{
    const QFileInfo info(file);
    if (!info.isFile()) return {"it is not a file", Failure::Damaged};
    if (info.size() == 0) return {"it is empty", Failure::Damaged};
    sqlite3* db = nullptr;
    FileCheck found;
    const auto failed = [&](int rc) {
        const int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB) return FileCheck{"it is not a database file", Failure::Damaged};
        const Failure kind = failureOfSqlite(rc);
        return FileCheck{"it cannot be read (" + QString::fromUtf8(sqlite3_errmsg(db)) + ")",
                         kind == Failure::InUse || kind == Failure::NotWritable ? kind : Failure::Damaged};
    };
    if (const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr); rc != SQLITE_OK) {
        found = failed(rc);
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a file it may not write read-only without a word;
        // the first write would then fail far from here, naming no file.
        found = {"the program's user may not write it", Failure::NotWritable};
    } else {
        StartWait wait{QFileInfo(file).fileName(), busyMs};
        waitAsAStart(db, wait);
        auto number = [&](const char* sql) -> qint64 {
            sqlite3_stmt* st = nullptr;
            qint64 value = -1;
            int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
                value = sqlite3_column_int64(st, 0);
            else if (found.sound())
                found = failed(rc == SQLITE_OK || rc == SQLITE_DONE ? sqlite3_errcode(db) : rc);
            sqlite3_finalize(st);
            return value;
        };
        const QString probe = needTable.isEmpty()
                                  ? QStringLiteral("SELECT count(*) FROM sqlite_master")
                                  : QString("SELECT count(*) FROM (SELECT 1 FROM \"%1\" LIMIT 1)").arg(needTable);
        number(probe.toUtf8().constData());
        if (found.sound()) {
            // The header's page count once any hot journal was rolled back.
            const qint64 pages = number("PRAGMA page_count");
            const qint64 pageSize = number("PRAGMA page_size");
            if (found.sound() && pages * pageSize > QFileInfo(file).size())
                found = {"it is shorter than it should be (cut short or damaged)", Failure::Damaged};
        }
    }
    sqlite3_close(db);
    return found;
}

// --- the demo, built aside ------------------------------------------------

const char* const kDemoBuild = ".demo-build";
const char* const kDemoReady = "ready";

// Moves a whole demo build into the folder: each file that the folder does
// not hold yet, the catalogue last.  Also finishes a move that a stop
// interrupted; a build that was not whole is only the demo's, and goes.
void moveDemoIntoPlace(const QString& dataFolder)
{
    QDir build(QDir(dataFolder).filePath(kDemoBuild));
    if (!build.exists()) return;
    if (!build.exists(kDemoReady)) {
        build.removeRecursively();
        return;
    }
    const QStringList files =
        QStringList{printBufferFile() + ".db", "server.stamp"} + dataFiles().mid(1) + dataFiles().mid(0, 1);
    for (const QString& file : files) {
        const QString target = QDir(dataFolder).filePath(file);
        if (build.exists(file) && !QFile::exists(target) && !QFile::rename(build.filePath(file), target))
            refuse(QString("The demo hospital could not be moved into the data folder %1: %2 cannot be written there. "
                           "Make the folder writable for the program's user and start the program again.")
                       .arg(nativePath(dataFolder), file));
    }
    build.removeRecursively();
}

void buildDemo(const QString& dataFolder)
{
    QDir build(QDir(dataFolder).filePath(kDemoBuild));
    build.removeRecursively();
    QStringList demo;
    for (const QFileInfo& f : scripts("demo")) demo << f.filePath();
    try {
        createServer(build.path(), demo);
        // The stamp the version-1 program reads: a program of that version
        // started on this folder opens it instead of building its demo over it.
        QFile stamp(build.filePath("server.stamp"));
        if (!stamp.open(QIODevice::WriteOnly) || stamp.write(versionOneStamp()) != versionOneStamp().size())
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot write " + stamp.fileName());
        stamp.close();
        QFile ready(build.filePath(kDemoReady));
        if (!ready.open(QIODevice::WriteOnly))
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot write " + ready.fileName());
    } catch (...) {
        build.removeRecursively();
        throw;
    }
    moveDemoIntoPlace(dataFolder);
}

// --- what an interrupted start left -----------------------------------------

// An upgrade's copy is made under a hidden name of its own and given its
// final one only once whole; one still under the hidden name is what a stop
// interrupted, a part of a copy of files the folder still holds.
QString partialCopyName(const QString& copyName) { return "." + copyName + ".partial"; }

void clearInterruptedCopies(const QString& dataFolder)
{
    static const QRegularExpression partial("^\\." + QRegularExpression::escape(kCopyPrefix)
                                            + R"(\d+-[0-9-]+\.partial$)");
    const QDir dir(dataFolder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (partial.match(name).hasMatch()) QDir(dir.filePath(name)).removeRecursively();
}

// A super-journal names the journals of one commit across the folder's
// files; SQLite removes it when that commit ends, or when it rolls back the
// last journal that names it.  One that a program stopped while writing it
// is named by no journal, and SQLite never reads or removes it.  Called only
// while a transaction holds every file's write lock: taking the locks
// rolled back every hot journal (removing the super-journals they named),
// and nobody else can be committing across the files, so any left names
// nothing SQLite will ever need.
void clearSpentSuperJournals(const QString& dataFolder)
{
    static const QRegularExpression name(R"(^catalogue\.db-mj[0-9A-F]{6}9[0-9A-F]{2}$)");
    const QDir dir(dataFolder);
    for (const QString& file : dir.entryList({"catalogue.db-mj*"}, QDir::Files | QDir::Hidden))
        if (name.match(file).hasMatch()) QFile::remove(dir.filePath(file));
}

// At a start with nothing else to write: spent super-journals are cleared
// under every file's write lock when it comes soon; else they wait for the
// next start, harmless meanwhile.
void clearSpentSuperJournalsIfAny(const QString& dataFolder)
{
    if (QDir(dataFolder).entryList({"catalogue.db-mj*"}, QDir::Files | QDir::Hidden).isEmpty()) return;
    try {
        FolderConnection c(dataFolder, 2000);
        c.exec("BEGIN IMMEDIATE");
        clearSpentSuperJournals(dataFolder);
        c.rollback();
    } catch (const DbException&) {
    }
}

// --- what the start says when it cannot go on -------------------------------

// Whether the disk holding `path` (or its nearest folder that exists) has no
// room left for a file's first block.
bool diskFullAt(QString path)
{
    while (!QFileInfo::exists(path) && path != QFileInfo(path).path()) path = QFileInfo(path).path();
    const QStorageInfo disk(path);
    return disk.isValid() && disk.bytesAvailable() < 64 * 1024;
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

// The version a copy was taken of, from its name ("before-upgrade-<version>-<date>").
int versionOfCopy(const QString& copy) { return QFileInfo(copy).fileName().section('-', 2, 2).toInt(); }

// The files the program of the folder's version reads: the catalogue, the
// databases, the print buffer's file and the stamp beside them.  A folder
// put back from them opens in that program as it was: without the stamp,
// a version-1 program takes the folder for an empty one.
QStringList copiedFiles() { return dataFiles() + QStringList{printBufferFile() + ".db", "server.stamp"}; }

void copyFolderFiles(const QString& dataFolder, const QString& to)
{
    if (!QDir().mkpath(to))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot create " + nativePath(to),
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
    for (const QString& file : dataFiles() + QStringList{printBufferFile() + ".db"})
        copyDatabase(QDir(dataFolder).filePath(file), QDir(to).filePath(file));
    QFile stamp(QDir(dataFolder).filePath("server.stamp"));
    if (stamp.exists() && !stamp.copy(QDir(to).filePath("server.stamp")))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                          stamp.errorString() + " (copying " + stamp.fileName() + ")",
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
    QFile untold(QDir(to).filePath(kUntold));
    if (!untold.open(QIODevice::WriteOnly))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot write " + untold.fileName(),
                          diskFullAt(to) ? Failure::DiskFull : Failure::NotWritable);
}

qint64 sizeOf(const QString& dataFolder, const QStringList& files)
{
    qint64 size = 0;
    for (const QString& file : files) size += QFileInfo(QDir(dataFolder).filePath(file)).size();
    return size;
}

// The files a step writes: those of the databases it names ("billing.",
// "INVENTORY." ...); a step naming none may write any.
QStringList filesOfStep(const QString& stepFile)
{
    const QString text = readFile(stepFile);
    if (statementsOf(text).isEmpty()) return {};
    QStringList files;
    for (const QString& name : databaseNames() + QStringList{printBufferFile()})
        if (text.contains(QRegularExpression("\\b\"?" + name + "\"?\\s*\\.", QRegularExpression::CaseInsensitiveOption)))
            files << name.toLower() + ".db";
    return files.isEmpty() ? dataFiles() + QStringList{printBufferFile() + ".db"} : files;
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

qint64 megabytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

// For each file written, its journal and what is made again; the views made
// again in every file, with their journals.
qint64 roomForRewriting(const QString& dataFolder, const QStringList& written)
{
    qint64 room = 0;
    for (const QString& file : written) room += 2 * sizeOf(dataFolder, {file});
    return room + qint64(copiedFiles().size()) * 256 * 1024 + (1 << 20);
}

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

// The bytes of the folder's files, to tell afterwards whether a failed
// upgrade left them as they were (not merely that it meant to).  Read while
// this program holds the files' locks, each file is kept open in `keepOpen`
// until those locks are let go: closing a file lets go of every lock the
// process holds on it (POSIX locks are the process's, per file).
using OpenFiles = std::vector<std::unique_ptr<QFile>>;
QMap<QString, QByteArray> fingerprint(const QString& dataFolder, OpenFiles& keepOpen)
{
    QMap<QString, QByteArray> prints;
    for (const QString& name : copiedFiles()) {
        auto f = std::make_unique<QFile>(QDir(dataFolder).filePath(name));
        if (!f->open(QIODevice::ReadOnly)) continue;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(f.get());
        prints[name] = hash.result();
        keepOpen.push_back(std::move(f));
    }
    return prints;
}

// The files whose bytes differ from `before`, once any journal a failed
// transaction left hot has been rolled back (reading a file through SQLite
// does that; it needs no room, it only writes back and shortens).
QStringList changedSince(const QString& dataFolder, const QMap<QString, QByteArray>& before)
{
    for (const QString& file : dataFiles() + QStringList{printBufferFile() + ".db"}) checkFile(QDir(dataFolder).filePath(file), {}, 2000);
    OpenFiles read;
    const QMap<QString, QByteArray> now = fingerprint(dataFolder, read);
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (now.value(it.key()) != it.value()) changed << it.key();
    return changed;
}

// Waits, file by file and each named, until no other program holds a lock
// that the start's transaction would wait for: a write lock, or, for one
// that rewrites the files (an upgrade), any lock at all, since its commit
// waits for readers too.  Whoever shows the wait learns at once which file
// it is for; one still held when the wait ends fails as in use.
void waitForFiles(const QString& dataFolder, bool readersToo)
{
    for (const QString& file : dataFiles() + QStringList{printBufferFile() + ".db"}) {
        sqlite3* db = nullptr;
        StartWait wait{file};
        int rc = sqlite3_open_v2(QDir(dataFolder).filePath(file).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                                 nullptr);
        if (rc == SQLITE_OK) {
            waitAsAStart(db, wait);
            rc = sqlite3_exec(db, readersToo ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        if (failureOfSqlite(rc) == Failure::InUse)
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "another program holds its file " + file, Failure::InUse);
    }
}

// Opens `c` on the folder in a transaction that holds every file's write
// lock, once no other program holds any of them (each waited for by name),
// and clears what a stopped commit left that no journal names.
void lockWholeFolder(const QString& dataFolder, std::optional<FolderConnection>& c)
{
    waitForFiles(dataFolder, true);
    c.emplace(dataFolder);
    c->exec("BEGIN IMMEDIATE");
    clearSpentSuperJournals(dataFolder);
}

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
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "Cannot rename " + nativePath(partial) + " to " + name, Failure::NotWritable);
        named = true;
        dropViews(*c);
        for (const Step& s : steps) c->exec(withServerCollation(readFile(s.file)), QFileInfo(s.file).fileName());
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
    if (sqlite3_open_v2(fileOfAttached(dataFolder, database).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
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
QString orTheCopy(const QString& dataFolder)
{
    const QString copy = newestCopy(dataFolder);
    if (copy.isEmpty()) return {};
    // A refusal writes nothing, its copy's list included: it says when the
    // list is behind the folder instead.
    const QString behind = listOutOfDate(dataFolder);
    return QString(" If there is none, %1 holds the whole folder as it was before its last upgrade. %2%3")
        .arg(nativePath(copy), wayBack(copy), behind.isEmpty() ? QString() : " " + behind);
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

void requireScripts()
{
    const QString folder = serverScriptsFolder();
    if (scripts("schema").isEmpty() || !QDir(folder).exists("procedures"))
        refuse(QString("The server's scripts are missing: %1 holds no schema or procedures folder. "
                       "Install the program again with its server folder; the data folder was left as it was.")
                   .arg(nativePath(folder)));
}

} // namespace

DataFolderRefused::DataFolderRefused(const QString& message)
    : DbException(ErrorNumber::GeneralError, "Embedded SQL Server", message)
{
}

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

QString fileDamage(const QString& file)
{
    const FileCheck check = checkFile(file, {}, 0);
    return check.damaged() ? check.why : QString();
}

QStringList schemaTables(const QString& database)
{
    static const QRegularExpression createTable(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+))",
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QFileInfo& f : scripts("schema")) {
        if (databaseOfScript(f).compare(database, Qt::CaseInsensitive) != 0) continue;
        for (const QString& statement : statementsOf(readFile(f.filePath())))
            if (const QRegularExpressionMatch m = createTable.match(statement); m.hasMatch()) tables << m.captured(1);
    }
    return tables;
}

void upgradeTold(const QString& copy)
{
    QFile::remove(QDir(copy).filePath(kUntold));
    std::lock_guard held(g_tellingMutex);
    g_telling.erase(copy);
}

void setFolderStartWait(int milliseconds) { g_startWaitMs = milliseconds; }

void setFolderStartWaiting(std::function<bool(const QString& file)> waiting) { g_startWaiting = std::move(waiting); }

void ensurePrintBuffer(const QString& dataFolder)
{
    const QString file = fileOfAttached(dataFolder, printBufferFile());
    if (QFile::exists(file)) {
        const FileCheck check = checkFile(file, programTables().printBufferTable);
        if (!check.damaged()) return;
        const QString why = check.why;
        // Only copies for printing: set aside, never deleted, and made again.
        const QString aside = file + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
        if (!QFile::rename(file, aside) && QFile::exists(file))
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "The print buffer " + nativePath(file) + " is damaged (" + why
                                  + ") and cannot be set aside: make the data folder writable.");
        QFile::rename(file + "-journal", aside + "-journal");
    }
    // A data folder made before the buffer had a file of its own, or whose
    // buffer was set aside.  Made under a name of this program's own, so
    // that two programs doing the same do not write one file.
    const QString partial = file + QString(".new-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(partial);
    QString ddl;
    for (const QFileInfo& f : scripts("schema"))
        if (databaseOfScript(f) == printBufferFile()) ddl += withServerCollation(readFile(f.filePath())) + "\n";
    runDirect(partial, ddl + "PRAGMA user_version = 1;");
    if (!QFile::rename(partial, file) && !QFile::exists(file))
        throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot create " + file);
    QFile::remove(partial);
}
const QStringList& databaseNames()
{
    static const QStringList names = {"billing", "BUILD_FILE", "PASSWORD", "patient_Data", "station", "INVENTORY", "accounting"};
    return names;
}

const QString& printBufferFile()
{
    static const QString name = QStringLiteral("print_buffer");
    return name;
}

QString attachedNameOf(const QString& database, const QString& table)
{
    const ProgramTables& program = programTables();
    if (!program.printBufferTable.isEmpty() && database.compare(program.printBufferDatabase, Qt::CaseInsensitive) == 0
        && table.compare(program.printBufferTable, Qt::CaseInsensitive) == 0)
        return printBufferFile();
    return database;
}

QString serverScriptsFolder()
{
    const QString env = qEnvironmentVariable("CASHIER_SERVER_DIR");
    if (!env.isEmpty()) return env;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("server");
        if (QDir(beside).exists("schema")) return beside;
    }
    return QStringLiteral(CASHIER_SERVER_DIR);
}

void createServer(const QString& dataFolder, const QStringList& dataScripts)
{
    QDir dir(dataFolder);
    if (!dir.mkpath(".")) throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server", "Cannot create " + dataFolder);
    for (const QString& file : dataFiles() + QStringList{printBufferFile() + ".db"})
        if (dir.exists(file))
            throw DbException(ErrorNumber::GeneralError, "Embedded SQL Server",
                              "The data folder " + nativePath(dataFolder) + " already holds " + file
                                  + ": a server is created only in a folder with no database files.");
    // The catalogue: the main database of every connection, naming the
    // databases attached to it, and the schema version of the folder with
    // the stamp of its views.
    QStringList rows;
    for (const QString& name : databaseNames())
        rows << QString("('%1', '%2')").arg(name, name.toLower() + ".db");
    runDirect(catalogueFile(dataFolder),
              QString("CREATE TABLE server_databases (name TEXT PRIMARY KEY, file TEXT NOT NULL); "
                      "INSERT INTO server_databases VALUES %1; %2; INSERT INTO server_schema VALUES (%3, '%4');")
                  .arg(rows.join(", "), kSchemaTable)
                  .arg(scriptsSchemaVersion())
                  .arg(QString::fromLatin1(viewsStamp(viewStatements()))));
    for (const QFileInfo& f : scripts("schema"))
        runDirect(dir.filePath(databaseOfScript(f).toLower() + ".db"), withServerCollation(readFile(f.filePath())));
    // Databases with no tables yet still exist, as on the server.
    for (const QString& name : databaseNames() + QStringList{printBufferFile()})
        runDirect(dir.filePath(name.toLower() + ".db"), "PRAGMA user_version = 1;");

    if (dataScripts.isEmpty()) return;
    auto backend = openEmbeddedBackend(dataFolder, 5000);
    for (const QString& script : dataScripts) {
        try {
            backend->execute(readFile(script));
        } catch (const DbException& e) {
            throw DbException(e.Number(), e.Source(), e.Description() + " (in " + QFileInfo(script).fileName() + ")");
        }
    }
}

namespace {

// One program at a time builds, checks, upgrades or takes back the folder:
// the start lock ("server.lock") taken into `lock`, waiting for another
// program starting on it.  A lock whose program has ended is taken over.
void takeStartLock(const QString& dataFolder, QLockFile& lock)
{
    const QDir dir(dataFolder);
    const QString where = nativePath(dataFolder);
    const QFileInfo lockPath(dir.filePath("server.lock"));
    lock.setStaleLockTime(0);
    // Something else in the lock's place would be waited for without end.
    // Another program starting on the folder is waited for as long as it
    // takes, told as a wait for its lock where the wait is shown.
    const auto takeLock = [&] {
        if (!g_startWaiting) return lock.lock();
        while (!lock.tryLock(100))
            if (lock.error() != QLockFile::LockFailedError || !g_startWaiting("server.lock")) return false;
        return true;
    };
    if ((lockPath.exists() && !lockPath.isFile()) || !takeLock()) {
        if (lock.error() == QLockFile::LockFailedError)
            refuse(QString("The data folder %1 cannot be used now: another program is starting on it (its start lock "
                           "server.lock is held). Nothing in the folder was changed. Let it finish, then start the "
                           "program again.")
                       .arg(where));
        // Qt tells a lock file it could create but not write (a full disk)
        // only as an unknown error.
        if (lock.error() == QLockFile::UnknownError && diskFullAt(dataFolder))
            refuse(QString("The data folder %1 cannot be used: the disk holding it is full (its start lock "
                           "server.lock cannot be written). Make room on the disk, then start the program again. "
                           "Nothing in the folder was changed.")
                       .arg(where));
        refuse(QString("The data folder %1 cannot be written: its start lock server.lock cannot be made. Make the "
                       "folder writable for the program's user. Nothing in it was changed.")
                   .arg(where));
    }
}

FolderReady prepare(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    const QString where = nativePath(dataFolder);
    if (!dir.mkpath(".")) {
        if (diskFullAt(dataFolder))
            refuse(QString("The data folder %1 cannot be created: the disk that would hold it is full. Make room on "
                           "it, then start the program again.")
                       .arg(where));
        refuse(QString("The data folder %1 cannot be created. Make its parent folder writable for the program's "
                       "user, or name another folder with --data.")
                   .arg(where));
    }
    // One program at a time builds, checks or upgrades the folder; a second
    // one starting now waits here and then finds the work done.
    QLockFile lock(dir.filePath("server.lock"));
    takeStartLock(dataFolder, lock);
    moveDemoIntoPlace(dataFolder);
    clearInterruptedCopies(dataFolder);

    QStringList missing;
    for (const QString& file : dataFiles())
        if (!dir.exists(file)) missing << file;
    if (missing.size() == dataFiles().size()) {
        buildDemo(dataFolder);
        return {FolderStart::Built, 0, 0, {}};
    }
    if (!missing.isEmpty())
        refuse(QString("The data folder %1 is incomplete: %2 %3 missing. Nothing in it was changed. Put the "
                       "missing file back from a backup of the folder; for a new demo hospital, start the program "
                       "on an empty folder.%4")
                   .arg(where, missing.join(", "), missing.size() == 1 ? "is" : "are", orTheCopy(dataFolder)));
    const auto refuseUnwritable = [&](const QString& file, const FileCheck& check) {
        if (check.kind == Failure::NotWritable)
            refuse(QString("The data folder %1 cannot be used: its file %2 cannot be opened for writing (%3). "
                           "Nothing in it was changed. %4")
                       .arg(where, file, check.why, StartAdvice(Failure::NotWritable)));
    };
    for (const QString& file : dataFiles()) {
        const FileCheck check = checkFile(dir.filePath(file));
        if (check.sound()) continue;
        if (check.kind == Failure::InUse)
            refuse(QString("The data folder %1 cannot be used now: another program holds its file %2 (another "
                           "cashier's program in the middle of a long task, or a tool keeping the file open), and the "
                           "start stopped waiting for it. Nothing in the folder was changed. %3")
                       .arg(where, file, StartRemedy(Failure::InUse)));
        refuseUnwritable(file, check);
        refuse(QString("The data folder %1 cannot be used: its file %2 is damaged or unreadable: %3. Nothing in "
                       "it was changed. Put the file back from a backup of the folder.%4")
                   .arg(where, file, check.why, orTheCopy(dataFolder)));
    }
    ensurePrintBuffer(dataFolder);
    // Written after every save: one the program may not write would fail
    // the first receipt's print.
    refuseUnwritable(printBufferFile() + ".db", checkFile(dir.filePath(printBufferFile() + ".db")));

    const int version = versionOfFolder(dataFolder);
    const int current = scriptsSchemaVersion();
    if (version > current)
        refuse(QString("The data folder %1 was made by a newer program: its schema is version %2, and this "
                       "program's is version %3. It was left as it was: open it with the newer program.")
                   .arg(where)
                   .arg(version)
                   .arg(current));
    // A sound file that holds none of the tables its database must have at
    // this version is another file put in its place (or one emptied of its
    // tables): said so, not taken for the program's fault, nor opened.
    for (const QString& database : databaseNames()) {
        const QStringList lacking = lackingTables(dataFolder, database, version);
        if (!lacking.isEmpty())
            refuse(QString("The data folder %1 cannot be used: its file %2 is a sound database file but lacks the "
                           "tables of its database (%3): a wrong or damaged file is in its place. Nothing in it was "
                           "changed. Put the right file back from a backup of the folder.%4")
                       .arg(where, database.toLower() + ".db", lacking.join(", "), orTheCopy(dataFolder)));
    }
    if (version < current) {
        FolderReady ready{FolderStart::Upgraded, version, current, {}};
        ready.copy = upgradeFolder(dataFolder, version, current);
        return ready;
    }
    const std::vector<ViewStatement> views = viewStatements();
    const Recorded recorded = recordedSchema(dataFolder);
    FolderReady ready = untoldUpgrade(dataFolder, version);
    // A version-1 folder not recorded yet is recorded with its views.
    if (recorded.version == version && recorded.views == viewsStamp(views)) {
        clearSpentSuperJournalsIfAny(dataFolder);
    } else {
        std::optional<FolderConnection> c;
        try {
            lockWholeFolder(dataFolder, c);
            dropViews(*c);
            createViewsAndRecord(*c, views, version);
            c->exec("COMMIT");
        } catch (const DbException& e) {
            if (c) c->rollback();
            refuse(QString("The views of the data folder %1 could not be made again: %2. Nothing in it was changed. %3")
                       .arg(where, e.Description(), StartAdvice(e.Kind())));
        }
        ready.did = FolderStart::ViewsReplaced;
    }
    noteIssuedSince(dataFolder);
    return ready;
}

} // namespace

FolderReady prepareDataFolder(const QString& dataFolder)
{
    requireScripts();
    try {
        return prepare(dataFolder);
    } catch (const DataFolderRefused&) {
        throw;
    } catch (const DbException& e) {
        // The demo's build, a print buffer made again: said with its cause.
        throw DataFolderRefused(QString("The data folder %1 could not be made ready for the program: %2. %3")
                                    .arg(nativePath(dataFolder), e.Description(), StartAdvice(e.Kind())));
    }
}

void setServerClock(std::function<QDateTime()> clock)
{
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

QDateTime serverNow()
{
    {
        std::lock_guard lock(g_clockMutex);
        if (g_clock) return g_clock();
    }
    // The server's dates are wall-clock times held in UTC terms (see
    // parseDateLiteral).  The local zone's offset is looked up once a
    // minute: QDateTime::currentDateTime() reads the zone file at every
    // call, and GETDATE() is called for every row a statement reads or
    // writes.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    thread_local qint64 minute = -1;
    thread_local qint64 offsetMs = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now / 60000 != minute) {
        minute = now / 60000;
        offsetMs = qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC))) * 1000;
    }
    return QDateTime::fromMSecsSinceEpoch(now + offsetMs, Qt::UTC);
}

namespace folderwork {

void takeStartLock(const QString& dataFolder, QLockFile& lock) { embedded::takeStartLock(dataFolder, lock); }

void requireScripts() { embedded::requireScripts(); }

QStringList databaseFiles() { return dataFiles() + QStringList{printBufferFile() + ".db"}; }

FileState checkDatabaseFile(const QString& path)
{
    const FileCheck check = checkFile(path);
    return {check.why, check.sound() ? Failure::Other : check.kind};
}

int versionOfFolder(const QString& dataFolder) { return embedded::versionOfFolder(dataFolder); }

int versionOfCopy(const QString& copy) { return embedded::versionOfCopy(copy); }

QStringList lackingTables(const QString& dataFolder, const QString& database, int version)
{
    return embedded::lackingTables(dataFolder, database, version);
}

std::vector<StepFiles> steps()
{
    std::vector<StepFiles> out;
    for (const Step& s : upgradeSteps()) out.push_back({s.version, s.file, s.back()});
    return out;
}

QString stepScript(const QString& file) { return withServerCollation(readFile(file)); }

QStringList filesOfStep(const QString& file) { return embedded::filesOfStep(file); }

qint64 roomForRewriting(const QString& dataFolder, const QStringList& files)
{
    return embedded::roomForRewriting(dataFolder, files);
}

qint64 megabytes(qint64 bytes) { return embedded::megabytes(bytes); }

QString orTheCopy(const QString& dataFolder) { return embedded::orTheCopy(dataFolder); }

QString leftAfterFailure(const QStringList& changed)
{
    return changed.isEmpty()
               ? QStringLiteral("Every file was left as it was.")
               : QString("%1 could not be put back as %2 yet: do not copy or move the folder's files; the next "
                         "start puts them back first.")
                     .arg(changed.join(", "), changed.size() == 1 ? "it was" : "they were");
}

struct LockedFolder::Held {
    std::optional<FolderConnection> c;
};

LockedFolder::LockedFolder(const QString& dataFolder) : m_held(std::make_unique<Held>())
{
    try {
        lockWholeFolder(dataFolder, m_held->c);
    } catch (...) {
        if (m_held->c) m_held->c->rollback();
        throw;
    }
}

LockedFolder::~LockedFolder() { rollback(); }

void LockedFolder::exec(const QString& sql, const QString& where) { m_held->c->exec(sql, where); }

QStringList LockedFolder::column(const QString& sql) { return m_held->c->column(sql); }

bool LockedFolder::raised() const { return m_held->c && m_held->c->raised(); }

void LockedFolder::commit()
{
    m_held->c->exec("COMMIT");
    m_held->c.reset();
}

void LockedFolder::rollback()
{
    if (!m_held->c) return;
    m_held->c->rollback();
    m_held->c.reset();
}

struct FolderBytes::Open {
    OpenFiles files;
};

FolderBytes::FolderBytes(const QString& dataFolder) : m_folder(dataFolder), m_open(std::make_unique<Open>())
{
    m_before = fingerprint(dataFolder, m_open->files);
}

FolderBytes::~FolderBytes() = default;

QStringList FolderBytes::changed()
{
    m_open->files.clear();
    return changedSince(m_folder, m_before);
}

} // namespace folderwork

} // namespace db::embedded
