#include "EmbeddedServer.h"

#include "../Error.h"
#include "../FailureCause.h"
#include "EmbeddedBackend.h"
#include "FolderChecks.h"
#include "FolderUpgrade.h"
#include "FolderWork.h"
#include "ProgramTables.h"
#include "ServerScripts.h"
#include "SqliteFailures.h"
#include "WayBack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTimeZone>
#include <atomic>
#include <mutex>
#include <optional>

namespace db::embedded {

using namespace folderwork;

namespace {

std::mutex g_clockMutex;
std::function<QDateTime()> g_clock;
std::atomic<bool> g_clockReplaced{false};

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
                           "%3 and start the program again.")
                       .arg(nativePath(dataFolder), file, FolderRemedy(Failure::NotWritable)));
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
            throw DbException(ErrorNumber::GeneralError, kSource, "Cannot write " + stamp.fileName());
        stamp.close();
        QFile ready(build.filePath(kDemoReady));
        if (!ready.open(QIODevice::WriteOnly))
            throw DbException(ErrorNumber::GeneralError, kSource, "Cannot write " + ready.fileName());
    } catch (...) {
        build.removeRecursively();
        throw;
    }
    moveDemoIntoPlace(dataFolder);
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

} // namespace

DataFolderRefused::DataFolderRefused(const QString& message)
    : DbException(ErrorNumber::GeneralError, kSource, message)
{
}

void ensurePrintBuffer(const QString& dataFolder)
{
    const QString file = databaseFile(dataFolder, printBufferFile());
    if (QFile::exists(file)) {
        const FileCheck check = checkFile(file, programTables().printBufferTable);
        if (!check.damaged()) return;
        const QString why = check.why;
        // Only copies for printing: set aside, never deleted, and made again.
        const QString aside = file + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
        if (!QFile::rename(file, aside) && QFile::exists(file))
            throw DbException(ErrorNumber::GeneralError, kSource,
                              "The print buffer " + nativePath(file) + " is damaged (" + why + ") and cannot be set aside",
                              Failure::NotWritable);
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
        throw DbException(ErrorNumber::GeneralError, kSource, "Cannot create " + file);
    QFile::remove(partial);
}

const QStringList& databaseNames() { return programDatabases(); }

QStringList databaseNamesWithPrintBuffer() { return databaseNames() + QStringList{printBufferFile()}; }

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

void createServer(const QString& dataFolder, const QStringList& dataScripts)
{
    QDir dir(dataFolder);
    if (!dir.mkpath(".")) throw DbException(ErrorNumber::GeneralError, kSource, "Cannot create " + dataFolder);
    for (const QString& file : databaseFiles())
        if (dir.exists(file))
            throw DbException(ErrorNumber::GeneralError, kSource,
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
    for (const QString& name : databaseNamesWithPrintBuffer())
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

FolderReady prepareChecked(const QString& dataFolder, const QString& stopped);

FolderReady prepare(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    const QString where = nativePath(dataFolder);
    if (!dir.mkpath(".")) {
        if (diskFullAt(dataFolder))
            refuse(QString("The data folder %1 cannot be created: the disk that would hold it is full. %2")
                       .arg(where, StartRemedy(Failure::DiskFull)));
        refuse(QString("The data folder %1 cannot be created. %2, or name another folder with --data.")
                   .arg(where, FolderRemedy(Failure::NotWritable, "its parent folder")));
    }
    // One program at a time builds, checks or upgrades the folder; a second
    // one starting now waits here and then finds the work done.
    QLockFile lock(dir.filePath("server.lock"));
    takeStartLock(dataFolder, lock);
    // A program of an earlier release still on a folder to be upgraded would
    // go on saving into it and fail on what the steps changed: seen by the
    // files it holds open, before a byte changes.
    if (QFile::exists(catalogueFile(dataFolder)) && folderSchemaVersion(dataFolder) < scriptsSchemaVersion())
        if (const QStringList holders = processesHoldingFolder(dataFolder); !holders.isEmpty())
            refuse(QString("The data folder %1 cannot be brought up to date for this program now: %2 %3 a file of it "
                           "open (a program of an earlier release still running on the folder, or a tool), which "
                           "would fail on the folder once it is brought up to date. Nothing in it was changed. Close "
                           "%4 (and every program of an earlier release on the folder on other computers, which this "
                           "program cannot see), then start this program again.")
                       .arg(where, holders.join(", "), holders.size() == 1 ? "has" : "have",
                            holders.size() == 1 ? "it" : "them"));
    moveDemoIntoPlace(dataFolder);
    clearInterruptedCopies(dataFolder);

    QStringList missing;
    for (const QString& file : dataFiles())
        if (!dir.exists(file)) missing << file;
    if (missing.size() == dataFiles().size()) {
        buildDemo(dataFolder);
        FolderReady built;
        built.did = FolderStart::Built;
        return built;
    }
    if (!missing.isEmpty())
        refuse(QString("The data folder %1 is incomplete: %2 %3 missing. Nothing in it was changed. %4; for a new "
                       "demo hospital, start the program on an empty folder.%5")
                   .arg(where, missing.join(", "), missing.size() == 1 ? "is" : "are",
                        FolderRemedy(Failure::Damaged, "the missing file"), orTheCopy(dataFolder)));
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
                       "it was changed. %4.%5")
                   .arg(where, file, check.why, FolderRemedy(Failure::Damaged), orTheCopy(dataFolder)));
    }
    ensurePrintBuffer(dataFolder);
    // Written after every save: one the program may not write would fail
    // the first receipt's print.
    refuseUnwritable(printBufferFile() + ".db", checkFile(dir.filePath(printBufferFile() + ".db")));

    // Its journals rolled back by the checks above.  Told once: with what
    // this start does, or ahead of its refusal.
    const QString stopped = stoppedWayBack(dataFolder);
    return withStopTold(stopped, [&] { return prepareChecked(dataFolder, stopped); });
}

// The start, once every file was checked and what a stopped way back left
// was told (`stopped`).
FolderReady prepareChecked(const QString& dataFolder, const QString& stopped)
{
    const QString where = nativePath(dataFolder);
    // Copies an earlier program of this release took the folder back to,
    // left under their own name: retired, so that the program before does
    // not rewrite their note.
    retireTakenBackCopies(dataFolder);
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
                           "changed. %4.%5")
                       .arg(where, database.toLower() + ".db", lacking.join(", "), FolderRemedy(Failure::WrongFile),
                            orTheCopy(dataFolder)));
    }
    if (version < current) {
        FolderReady ready;
        ready.did = FolderStart::Upgraded;
        ready.fromVersion = version;
        ready.toVersion = current;
        ready.copy = upgradeFolder(dataFolder, version, current);
        ready.stoppedWayBack = stopped;
        return ready;
    }
    const std::vector<ViewStatement> views = viewStatements();
    const Recorded recorded = recordedSchema(dataFolder);
    FolderReady ready = untoldUpgrade(dataFolder, version);
    ready.stoppedWayBack = stopped;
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
    g_clockReplaced = bool(g_clock);
}

namespace {

// The server's dates are wall-clock times held in UTC terms (see
// parseDateLiteral).  The local zone's offset is looked up once a minute:
// QDateTime::currentDateTime() reads the zone file at every call, and
// GETDATE() is called for every row a statement reads or writes.
qint64 systemClockMs()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    thread_local qint64 minute = -1;
    thread_local qint64 offsetMs = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now / 60000 != minute) {
        minute = now / 60000;
        offsetMs = qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC))) * 1000;
    }
    return now + offsetMs;
}

} // namespace

std::optional<qint64> systemWallClockMs()
{
    if (g_clockReplaced.load(std::memory_order_relaxed)) return std::nullopt;
    return systemClockMs();
}

QDateTime serverNow()
{
    if (g_clockReplaced.load(std::memory_order_relaxed)) {
        std::lock_guard lock(g_clockMutex);
        if (g_clock) return g_clock();
    }
    return QDateTime::fromMSecsSinceEpoch(systemClockMs(), Qt::UTC);
}

} // namespace db::embedded
