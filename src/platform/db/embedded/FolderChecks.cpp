#include "FolderChecks.h"

#include "../FailureCause.h"
#include "EmbeddedBackend.h"
#include "EmbeddedServer.h"
#include "FolderWork.h"
#include "SqliteFailures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <atomic>
#include <sqlite3.h>

namespace db::embedded {
namespace folderwork {
namespace {

std::atomic<int> g_startWaitMs{30000};
std::function<bool(const QString& file)> g_startWaiting;
std::atomic<bool> g_holdersSeen{true};

int waitBusy(void* arg, int)
{
    auto* wait = static_cast<StartWait*>(arg);
    if (!wait->since.isValid()) wait->since.start();
    if (wait->since.elapsed() >= wait->limitMs) return 0;
    if (g_startWaiting && !g_startWaiting(wait->file)) return 0;
    QThread::msleep(25);
    return 1;
}

} // namespace

int startWaitMs() { return g_startWaitMs; }

void waitAsAStart(sqlite3* db, StartWait& wait) { sqlite3_busy_handler(db, &waitBusy, &wait); }

// The files that hold a folder's data: the catalogue and the databases.
// The print buffer's file holds only copies for printing and is not one.
QStringList dataFiles()
{
    QStringList files{QStringLiteral("catalogue.db")};
    for (const QString& name : databaseNames()) files << name.toLower() + ".db";
    return files;
}

[[noreturn]] void refuse(const QString& message) { throw DataFolderRefused(message); }

FolderConnection::FolderConnection(const QString& dataFolder, int busyMs)
{
    if (sqlite3_open_v2(catalogueFile(dataFolder).toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        fail(catalogueFile(dataFolder));
    m_wait.limitMs = busyMs;
    waitAsAStart(m_db, m_wait);
    registerFunctions(m_db, &m_call);
    for (const QString& name : QStringList{printBufferFile()} + databaseNames()) {
        exec(QString("ATTACH DATABASE '%1' AS \"%2\"")
                 .arg(QString(databaseFile(dataFolder, name)).replace('\'', "''"), name));
        exec(QString("PRAGMA \"%1\".journal_mode = DELETE").arg(name));
    }
}

FolderConnection::~FolderConnection() { sqlite3_close_v2(m_db); }

void FolderConnection::exec(const QString& sql, const QString& where)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString why = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        throw DbException(ErrorNumber::GeneralError, kSource,
                          where.isEmpty() ? why : why + " (in " + where + ")", kindOf(rc, why));
}

QStringList FolderConnection::column(const QString& sql)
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

void FolderConnection::rollback() { sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); }

// A table missing from a database whose schema makes it: the file in its
// place is a wrong one (the start's check of the files' tables misses one a
// step names); else the step asks for what no file is meant to have, the
// program's fault.
Failure FolderConnection::kindOf(int rc, const QString& why)
{
    if (const std::optional<MissingTable> missing = missingTableOf(why)) return kindOfMissingTable(*missing);
    return failureOfSqlite(rc);
}

void FolderConnection::fail(const QString& where)
{
    throw DbException(ErrorNumber::GeneralError, kSource,
                      QString::fromUtf8(sqlite3_errmsg(m_db)) + " (in " + where + ")",
                      failureOfSqlite(sqlite3_errcode(m_db)));
}

// --- what a folder's files are ----------------------------------------------

// Checks a database file: cheap enough for every start, so no page-by-page
// check.  A file cut short (a copy stopped halfway, a truncation) is told by
// its header's page count.  The file is read through SQLite only: closing a
// file of its own would let go of the locks that this program's connections
// hold on it (POSIX locks are the process's, per file).
FileCheck checkFile(const QString& file, const QString& needTable, int busyMs)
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

// --- room on the disk ---------------------------------------------------------

// Whether the disk holding `path` (or its nearest folder that exists) has no
// room left for a file's first block.
bool diskFullAt(QString path)
{
    while (!QFileInfo::exists(path) && path != QFileInfo(path).path()) path = QFileInfo(path).path();
    const QStorageInfo disk(path);
    return disk.isValid() && disk.bytesAvailable() < 64 * 1024;
}

// The files the program of the folder's version reads: the catalogue, the
// databases, the print buffer's file and the stamp beside them.  A folder
// put back from them opens in that program as it was: without the stamp,
// a version-1 program takes the folder for an empty one.
QStringList copiedFiles() { return databaseFiles() + QStringList{"server.stamp"}; }

qint64 sizeOf(const QString& dataFolder, const QStringList& files)
{
    qint64 size = 0;
    for (const QString& file : files) size += QFileInfo(QDir(dataFolder).filePath(file)).size();
    return size;
}

qint64 megabytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

// For each file written, its journal and what is made again; the views made
// again in every file, with their journals.
qint64 roomForRewriting(const QString& dataFolder, const QStringList& written)
{
    qint64 room = 0;
    for (const QString& file : written) room += 2 * sizeOf(dataFolder, {file});
    return room + qint64(copiedFiles().size()) * 256 * 1024 + (1 << 20);
}

// What the folder's files are, to tell afterwards whether a failed upgrade
// or way back left them as they were (not merely that it meant to).  A
// database file is told by its size and its header's first 100 bytes:
// SQLite raises the header's change counter at every commit that writes
// the file (the files are never in the exclusive locking mode, which may
// skip it), and what a transaction wrote without committing is rolled back
// from its journal before this is read again (changedSince); reading every
// byte of a large folder would take longer than the way back itself.  A
// small file (the stamp, a small database) is read whole.  Read while this
// program holds the files' locks, each file is kept open in `keepOpen`
// until those locks are let go: closing a file lets go of every lock the
// process holds on it (POSIX locks are the process's, per file).
using OpenFiles = std::vector<std::unique_ptr<QFile>>;
QMap<QString, QByteArray> fingerprint(const QString& dataFolder, OpenFiles& keepOpen)
{
    constexpr qint64 readWhole = 64 * 1024;
    QMap<QString, QByteArray> prints;
    for (const QString& name : copiedFiles()) {
        auto f = std::make_unique<QFile>(QDir(dataFolder).filePath(name));
        if (!f->open(QIODevice::ReadOnly)) continue;
        const qint64 size = f->size();
        QByteArray print = QByteArray::number(size) + ':';
        if (size <= readWhole) {
            print += QCryptographicHash::hash(f->readAll(), QCryptographicHash::Sha1);
        } else {
            const QByteArray header = f->read(100);
            // Not a database's header: its every byte, as for any file.
            if (!header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
                f->seek(0);
                QCryptographicHash hash(QCryptographicHash::Sha1);
                hash.addData(f.get());
                print += hash.result();
            } else {
                print += header;
            }
        }
        prints[name] = print;
        keepOpen.push_back(std::move(f));
    }
    return prints;
}

// The files whose bytes differ from `before`, once any journal a failed
// transaction left hot has been rolled back (reading a file through SQLite
// does that; it needs no room, it only writes back and shortens).
QStringList changedSince(const QString& dataFolder, const QMap<QString, QByteArray>& before)
{
    for (const QString& file : databaseFiles()) checkFile(QDir(dataFolder).filePath(file), {}, 2000);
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
    for (const QString& file : databaseFiles()) {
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
            throw DbException(ErrorNumber::GeneralError, kSource,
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

void dropViews(FolderConnection& c)
{
    for (const QString& name : databaseNamesWithPrintBuffer())
        for (const QString& view :
             c.column(QString("SELECT name FROM \"%1\".sqlite_master WHERE type = 'view'").arg(name)))
            c.exec(QString("DROP VIEW \"%1\".\"%2\"").arg(name, view));
}

// One program at a time builds, checks, upgrades or takes back the folder:
// the start lock ("server.lock") taken into `lock`, waiting for another
// program starting on it.  A lock whose program has ended is taken over.
void takeStartLock(const QString& dataFolder, QLockFile& lock, const QString& next)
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
                           "server.lock is held). Nothing in the folder was changed. %2")
                       .arg(where, ThenAgain(FolderRemedy(Failure::InUse), next)));
        // Qt tells a lock file it could create but not write (a full disk)
        // only as an unknown error.
        if (lock.error() == QLockFile::UnknownError && diskFullAt(dataFolder))
            refuse(QString("The data folder %1 cannot be used: the disk holding it is full (its start lock "
                           "server.lock cannot be written). %2 Nothing in the folder was changed.")
                       .arg(where, ThenAgain(FolderRemedy(Failure::DiskFull), next)));
        refuse(QString("The data folder %1 cannot be written: its start lock server.lock cannot be made. Nothing in "
                       "it was changed. %2")
                   .arg(where, ThenAgain(FolderRemedy(Failure::NotWritable), next)));
    }
}

QStringList databaseFiles() { return dataFiles() + QStringList{printBufferFile() + ".db"}; }

FileState checkDatabaseFile(const QString& path)
{
    const FileCheck check = checkFile(path);
    return {check.why, check.sound() ? Failure::Other : check.kind};
}

QString leftAfterFailure(const QStringList& changed, const QString& next)
{
    return changed.isEmpty()
               ? QStringLiteral("Every file was left as it was.")
               : QString("%1 could not be put back as %2 yet: do not copy or move the folder's files; %3 puts "
                         "them back first.")
                     .arg(changed.join(", "), changed.size() == 1 ? "it was" : "they were", next);
}

QStringList processesHoldingFolder(const QString& dataFolder)
{
    QStringList held;
#ifdef Q_OS_LINUX
    if (!g_holdersSeen) return held;
    QSet<QString> files;
    for (const QString& file : databaseFiles()) {
        const QString path = QFileInfo(QDir(dataFolder).filePath(file)).canonicalFilePath();
        if (!path.isEmpty()) files.insert(path);
    }
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir proc("/proc");
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || pid.front() < '0' || pid.front() > '9') continue;
        // Another user's process shows no open files: it is not seen.
        const QDir fds(proc.filePath(pid + "/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (!files.contains(QFileInfo(fds.filePath(fd)).symLinkTarget())) continue;
            QFile comm(proc.filePath(pid + "/comm"));
            const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                                                : QStringLiteral("a program");
            held << QString("%1 (process %2)").arg(name, pid);
            break;
        }
    }
#else
    (void)dataFolder;
#endif
    return held;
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

void LockedFolder::dropViews() { folderwork::dropViews(*m_held->c); }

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

using namespace folderwork;

QString fileDamage(const QString& file)
{
    const FileCheck check = checkFile(file, {}, 0);
    return check.damaged() ? check.why : QString();
}

void setFolderStartWait(int milliseconds) { g_startWaitMs = milliseconds; }

void setFolderStartWaiting(std::function<bool(const QString& file)> waiting) { g_startWaiting = std::move(waiting); }

void setFolderHoldersSeen(bool seen) { g_holdersSeen = seen; }

} // namespace db::embedded
