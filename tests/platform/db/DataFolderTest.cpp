// A data folder at the program's start: the demo built only into a folder
// with no data, a folder of an earlier schema upgraded in place all or
// nothing, views made again without a version, and every refusal leaving
// the folder's files as they were.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "services/PrintQString.h"
#include "support/DataFolders.h"
#include "support/DiskFull.h"
#include "support/LockHolder.h"
#include "support/TestServer.h"
#include "support/UnwritableFiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <gtest/gtest.h>

using db::embedded::DataFolderRefused;
using db::embedded::FolderStart;
using db::embedded::prepareDataFolder;
using testsupport::FolderFiles;
using testsupport::FolderRows;
using testsupport::ScriptsWithSteps;

namespace {

QString start(const QString& folder)
{
    try {
        switch (prepareDataFolder(folder).did) {
        case FolderStart::Built: return "built";
        case FolderStart::Upgraded: return "upgraded";
        case FolderStart::ViewsReplaced: return "views";
        case FolderStart::Current: return "current";
        }
    } catch (const DataFolderRefused& e) {
        return "refused: " + e.Description();
    }
    return {};
}

QStringList rows(const QString& folder, const QString& sql, const QStringList& columns)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    QStringList out;
    for (db::Recordset rs = c->OpenRecordset(sql); !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (const QString& col : columns) cells << rs.Fields(col).Text();
        out << cells.join('|');
    }
    return out;
}

void exec(const QString& folder, const QString& sql)
{
    db::Connection::Open(db::ConnectionString::embedded(folder))->Execute(sql);
}

QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({"before-upgrade-*"}, QDir::Dirs);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A step that adds a column to the receipts and one to the stock card.
const QString kAddColumns = "ALTER TABLE billing.tbCashORMaster ADD COLUMN ReviewNote varchar(30);\n"
                            "ALTER TABLE INVENTORY.tbStockCard ADD COLUMN Lot varchar(20) DEFAULT '';\n";

// The scripts' own schema version: a test's own steps come after the real ones.
int scriptsVersion() { return db::embedded::scriptsSchemaVersion(); }

// The file name of a test's step `after` versions past the scripts' own.
QString testStep(int after, const QString& words)
{
    return QString("%1-%2.sql").arg(scriptsVersion() + after, 4, 10, QChar('0')).arg(words);
}

} // namespace

// A folder with no data is given the demo, built aside and moved in whole;
// the next start changes nothing.
TEST(DataFolder, AnEmptyFolderGetsTheDemoOnceAndTheNextStartChangesNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("server");
    ASSERT_EQ(start(folder), "built");
    EXPECT_EQ(db::embedded::folderSchemaVersion(folder), db::embedded::scriptsSchemaVersion());
    EXPECT_FALSE(QDir(folder).exists(".demo-build"));
    EXPECT_EQ(rows(folder, "SELECT EmployeeID FROM PASSWORD..tbPasswordMain WHERE EmployeeID = '1001'", {"EmployeeID"}),
              QStringList{"1001"});
    const auto files = FolderFiles(folder);
    EXPECT_EQ(start(folder), "current");
    EXPECT_EQ(FolderFiles(folder), files);
}

// The folder as the version-1 program left it: recorded as version 1 and
// kept row for row; only its views are made again.
TEST(DataFolder, AVersionOneFolderIsRecordedAndKeptRowForRow)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const auto columns = testsupport::FolderColumns(dir.path());
    const auto before = FolderRows(dir.path());
    const QString did = start(dir.path());
    EXPECT_TRUE(did == "views" || did == "upgraded") << did.toStdString();
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), db::embedded::scriptsSchemaVersion());
    // Receipts, log-ins and counters as they were, value for value.
    EXPECT_EQ(FolderRows(dir.path(), columns), before);
    EXPECT_EQ(start(dir.path()), "current");
}

// Each refusal says which file or what, and leaves every file as it was.
TEST(DataFolder, RefusalsSayWhyAndLeaveEveryFileAsItWas)
{
    std::unique_ptr<QLockFile> startLock;  // another program's, while it starts on the folder
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> spoil;
        const char* says;  // a pattern of the message
    };
    const std::vector<Case> cases = {
        {"a missing database file", [](const QString& f) { QFile::remove(f + "/inventory.db"); },
         "is incomplete: inventory.db is missing\\. Nothing in it was changed\\. Put the missing file back from a "
         "backup of the folder; for a new demo hospital, start the program on an empty folder\\.$"},
        {"a missing catalogue", [](const QString& f) { QFile::remove(f + "/catalogue.db"); },
         "is incomplete: catalogue.db is missing"},
        {"an emptied file", [](const QString& f) { QFile(f + "/station.db").resize(0); },
         "station.db is damaged or unreadable: it is empty\\. Nothing in it was changed\\. Put the file back from a "
         "backup of the folder\\.$"},
        {"a file cut short", [](const QString& f) { QFile(f + "/billing.db").resize(QFileInfo(f + "/billing.db").size() / 2); },
         "billing.db is damaged or unreadable: it (is shorter than it should be|cannot be read)"},
        {"a file that is no database", [](const QString& f) { writeBytes(f + "/password.db", QByteArray(8192, 'x')); },
         "password.db is damaged or unreadable: it is not a database file"},
        {"an unversioned folder without its stamp", [](const QString& f) { QFile::remove(f + "/server.stamp"); },
         "made by an earlier program whose schema version cannot be told"},
        {"an unversioned folder of another stamp",
         [](const QString& f) { writeBytes(f + "/server.stamp", "0123456789abcdef0123456789abcdef01234567"); },
         "made by an earlier program whose schema version cannot be told"},
        {"an unwritable folder", [](const QString& f) { QDir(f).mkdir("server.lock"); },
         "cannot be written: its start lock server\\.lock cannot be made\\. Nothing in it was changed\\. Make the "
         "folder writable for the program's user, then start the program again\\.$"},
        {"another program starting on it",
         [&](const QString& f) {
             startLock = std::make_unique<QLockFile>(f + "/server.lock");
             startLock->lock();
             db::embedded::setFolderStartWaiting([](const QString&) { return false; });
         },
         "another program is starting on it \\(its start lock server\\.lock is held\\)\\. Nothing in the folder was "
         "changed\\. Let it finish, then start the program again\\.$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        c.spoil(dir.path());
        const auto files = FolderFiles(dir.path());
        const QString said = start(dir.path());
        EXPECT_TRUE(said.contains(QRegularExpression(c.says))) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(dir.path()))) << said.toStdString();
        EXPECT_EQ(FolderFiles(dir.path()), files);
        EXPECT_TRUE(copiesIn(dir.path()).isEmpty());
        startLock.reset();
        db::embedded::setFolderStartWaiting({});
    }
}

// A folder that cannot be made (a file where its parent folder should be)
// is refused with what to do, naming the folder.
TEST(DataFolder, AFolderThatCannotBeMadeIsRefusedWithWhatToDo)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("file"), "not a folder");
    const QString folder = dir.filePath("file/data");
    EXPECT_EQ(start(folder), QString("refused: The data folder %1 cannot be created. Make its parent folder writable "
                                     "for the program's user, or name another folder with --data.")
                                 .arg(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(QFileInfo(dir.filePath("file")).isFile());
}

// A file the program's user may not write (another user's, mode 644, in a
// folder it may write) is refused at start by name, nothing written; a write
// that meets one later names it too, as a file that cannot be written.
TEST(DataFolder, AFileTheProgramMayNotWriteIsNamedAtStartAndAtALaterWrite)
{
    testsupport::TestServer server({}, false);
    ASSERT_EQ(start(server.folder()), "current");
    const QString folder = QDir::toNativeSeparators(server.folder());
    for (const QString file : {"billing.db", "catalogue.db", "print_buffer.db"}) {
        SCOPED_TRACE(file.toStdString());
        const auto files = FolderFiles(server.folder());
        testsupport::UnwritableFiles unwritable(server.folder(), {file});
        EXPECT_EQ(start(server.folder()),
                  QString("refused: The data folder %1 cannot be used: its file %2 cannot be opened for writing (the "
                          "program's user may not write it). Nothing in it was changed. A data file cannot be written "
                          "(read-only, or no permission on the data folder). Make the data folder and its files "
                          "writable for the program's user, then start the program again.")
                      .arg(folder, file));
        EXPECT_EQ(FolderFiles(server.folder()), files);
    }

    testsupport::UnwritableFiles unwritable(server.folder(), {"billing.db"});
    auto c = db::Connection::Open(db::ConnectionString::embedded(server.folder()));
    try {
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumber = ORNumber + 1");
        ADD_FAILURE() << "the write went through";
    } catch (const db::DbException& e) {
        EXPECT_EQ(e.Kind(), db::Failure::NotWritable);
        EXPECT_EQ(e.Description(), QString("attempt to write a readonly database (the file billing.db of the data "
                                           "folder %1 cannot be written)")
                                       .arg(folder));
    }
}

TEST(DataFolder, MissingScriptsAndANewerFolderAreRefusedUntouched)
{
    QTemporaryDir dir;
    testsupport::TestServer server({}, false);
    const auto files = FolderFiles(server.folder());
    {
        QTemporaryDir noScripts;
        qputenv("CASHIER_SERVER_DIR", noScripts.path().toUtf8());
        const QString said = start(server.folder());
        qunsetenv("CASHIER_SERVER_DIR");
        EXPECT_TRUE(said.contains("The server's scripts are missing")) << said.toStdString();
        EXPECT_EQ(FolderFiles(server.folder()), files);
    }
    // A folder upgraded by a program that has a step this one lacks.
    {
        ScriptsWithSteps newer({{testStep(1, "add-columns"), kAddColumns}});
        ASSERT_EQ(start(server.folder()), "upgraded");
    }
    const auto upgraded = FolderFiles(server.folder());
    const QString said = start(server.folder());
    EXPECT_TRUE(said.contains(QString("made by a newer program: its schema is version %1, and this program's is version %2")
                                  .arg(scriptsVersion() + 1)
                                  .arg(scriptsVersion())))
        << said.toStdString();
    EXPECT_EQ(FolderFiles(server.folder()), upgraded);
}

// A step adding columns: every row kept as it was, the columns added, a
// copy of the files taken first; the receipts still read through the
// program's connection.
TEST(DataFolderUpgrade, AStepAddingColumnsKeepsEveryRowAndTakesACopyFirst)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const auto columns = testsupport::FolderColumns(dir.path());
    const auto before = FolderRows(dir.path());

    const int version = scriptsVersion() + 1;
    ScriptsWithSteps scripts({{testStep(1, "add-columns"), kAddColumns}});
    ASSERT_EQ(db::embedded::scriptsSchemaVersion(), version);
    ASSERT_EQ(start(dir.path()), "upgraded");
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), version);

    EXPECT_EQ(FolderRows(dir.path(), columns), before);
    // The columns of the scripts' own steps, then the test step's.
    QTemporaryDir current;
    testsupport::MakeFolderOfVersion(current.path(), version - 1);
    const auto stepped = testsupport::FolderColumns(current.path());
    const auto now = testsupport::FolderColumns(dir.path());
    EXPECT_EQ(now["billing.tbCashORMaster"], stepped["billing.tbCashORMaster"] + QStringList{"ReviewNote"});
    EXPECT_EQ(now["INVENTORY.tbStockCard"], stepped["INVENTORY.tbStockCard"] + QStringList{"Lot"});
    EXPECT_EQ(rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster WHERE ReviewNote IS NULL", {"n"}),
              rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster", {"n"}));
    // The new column compares as the server's text does.
    exec(dir.path(), "UPDATE billing..tbCashORMaster SET ReviewNote = 'seen' WHERE RefNum = 'OR0001199I'");
    EXPECT_EQ(rows(dir.path(), "SELECT RefNum FROM billing..tbCashORMaster WHERE ReviewNote = 'SEEN '", {"RefNum"}),
              QStringList{"OR0001199I"});

    // The copy holds the files as they were before the step.
    const QStringList copies = copiesIn(dir.path());
    ASSERT_EQ(copies.size(), 1);
    const auto copied = FolderFiles(dir.path() + "/" + copies[0]);
    for (const char* file : {"billing.db", "inventory.db", "catalogue.db"}) EXPECT_TRUE(copied.contains(file)) << file;
    EXPECT_EQ(FolderRows(dir.path() + "/" + copies[0], columns), before);
    EXPECT_EQ(start(dir.path()), "current");
}

// A step failing halfway, after an earlier step and its own first
// statements wrote: every file's bytes as they were, the catalogue's too (a
// version-1 folder is recorded only by the upgrade's own transaction), no
// copy left, and the message names both versions, the step, and that the
// files are sound.
TEST(DataFolderUpgrade, AStepFailingHalfwayLeavesEveryFileAsItWas)
{
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "a folder of the scripts' version" : "a version-1 folder as that program left it");
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        if (recorded) {
            const QString did = start(dir.path());
            ASSERT_TRUE(did == "views" || did == "upgraded") << did.toStdString();
        }
        const int version = recorded ? scriptsVersion() : 1;
        const auto files = FolderFiles(dir.path());
        const QStringList copies = copiesIn(dir.path());  // of the upgrade just made, if any

        const QString failing = testStep(2, "fails-halfway");
        ScriptsWithSteps scripts({{testStep(1, "add-columns"), kAddColumns},
                                  {failing,
                                   "UPDATE billing.tbCashORMaster SET ReviewNote = 'x';\n"
                                   "DELETE FROM PASSWORD.tbPasswordMain;\n"
                                   "INSERT INTO station.tbNoSuchTable VALUES (1);\n"}});
        const QString said = start(dir.path());
        EXPECT_TRUE(said.contains(QString("could not be brought from schema version %1 to %2")
                                      .arg(version)
                                      .arg(scriptsVersion())))
            << said.toStdString();
        EXPECT_TRUE(said.contains("no such table: station.tbNoSuchTable (in " + failing + ")")) << said.toStdString();
        EXPECT_TRUE(said.endsWith("Every file was left as it was. The program asked for a table that the database "
                                  "files, which are sound, are not meant to have: a fault of the program, not of the "
                                  "data. Do not restore anything from a backup; report this message to the program's "
                                  "supplier. Keep using the program before on this folder."))
            << said.toStdString();
        EXPECT_EQ(FolderFiles(dir.path()), files);
        EXPECT_EQ(copiesIn(dir.path()), copies);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter("partial"),
                  QStringList());
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), recorded ? version : 0);
    }
}

// The copy an upgrade takes is the whole folder as the program before reads
// it: put back on its own, it holds the stamp that program looks for, every
// file and every row as they were, and no record of a later version.
TEST(DataFolderUpgrade, TheCopyPutBackIsTheFolderAsTheProgramBeforeReadsIt)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const auto files = FolderFiles(dir.path());
    const auto before = FolderRows(dir.path());

    const db::embedded::FolderReady ready = prepareDataFolder(dir.path());
    ASSERT_EQ(ready.did, FolderStart::Upgraded);
    EXPECT_EQ(ready.fromVersion, 1);
    EXPECT_EQ(ready.toVersion, scriptsVersion());
    EXPECT_EQ(copiesIn(dir.path()), QStringList{QFileInfo(ready.copy).fileName()});
    EXPECT_TRUE(QFileInfo(ready.copy).fileName().startsWith("before-upgrade-1-"));

    // Put back as an administrator does: every file of the copy into the folder.
    QTemporaryDir back;
    for (const QString& file : QDir(ready.copy).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(ready.copy + "/" + file, back.filePath(file))) << file.toStdString();
    EXPECT_EQ(QDir(back.path()).entryList(QDir::Files),
              QStringList({"accounting.db", "billing.db", "build_file.db", "catalogue.db", "inventory.db",
                           "password.db", "patient_data.db", "print_buffer.db", "server.stamp", "station.db"}));
    EXPECT_EQ(FolderFiles(back.path())["server.stamp"], files["server.stamp"]);
    EXPECT_EQ(db::embedded::folderSchemaVersion(back.path()), 0);
    EXPECT_EQ(FolderRows(back.path()), before);
    // And this program takes it for the folder it was.
    EXPECT_EQ(start(back.path()), "upgraded");
}

// A start stopped (kill -9) while it upgrades: the copy it was making is
// not left under a whole copy's name, and the next start clears what is
// left (the partial copy, a super-journal SQLite no longer needs, the whole
// copy of a try stopped before its commit, once its own copy is whole),
// upgrades the folder and keeps every row.
TEST(DataFolderStart, AStartStoppedDuringTheUpgradeLeavesNoCopyLookingWholeAndTheNextStartFinishes)
{
    struct Case {
        const char* name;
        const char* killAt;  // the file whose opening stops the program
        int wholeCopies;     // left by the stopped start
    };
    const std::vector<Case> cases = {
        {"during the copy", R"(\.partial/billing\.db$)", 0},
        {"as the commit writes its super-journal", R"(/catalogue\.db-mj[0-9A-F]+$)", 1},
    };
    const QStringList oneCopy{"accounting.db", "billing.db", "build_file.db", "catalogue.db", "inventory.db",
                              "password.db", "patient_data.db", "print_buffer.db", "server.stamp", "station.db"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        const auto columns = testsupport::FolderColumns(dir.path());
        const auto before = FolderRows(dir.path());

        qputenv("CASHIER_KILL_AT_OPEN", c.killAt);
        auto stopped = testsupport::StartProgramOn(dir.path());
        qunsetenv("CASHIER_KILL_AT_OPEN");
        ASSERT_TRUE(stopped->waitForFinished(120000));
        ASSERT_EQ(stopped->exitStatus(), QProcess::CrashExit) << stopped->readAllStandardOutput().toStdString();
        const QDir folder(dir.path());
        const auto leftovers = [&] {
            return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(QRegularExpression(R"(partial|-mj)"));
        };
        ASSERT_FALSE(leftovers().isEmpty());  // what the stop left: the test stops where it means to
        EXPECT_EQ(copiesIn(dir.path()).size(), c.wholeCopies);
        for (const QString& copy : copiesIn(dir.path()))
            EXPECT_EQ(QDir(folder.filePath(copy)).entryList(QDir::Files), oneCopy);

        EXPECT_EQ(start(dir.path()), "upgraded");
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_EQ(folder.entryList({"*-journal"}, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(copiesIn(dir.path()).size(), 1);
        for (const QString& copy : copiesIn(dir.path())) {
            EXPECT_EQ(QDir(folder.filePath(copy)).entryList(QDir::Files), oneCopy);
            EXPECT_EQ(FolderRows(folder.filePath(copy)), before);
        }
        EXPECT_EQ(FolderRows(dir.path(), columns), before);
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), scriptsVersion());
    }
}

// A real full disk: met at the start's first write (its lock); too small
// for the upgrade (with no room at all, or room for the copy alone), which
// is refused before a file is touched, naming the room it needs; and a disk
// with the room it names, on which the upgrade is made.
TEST(DataFolderStart, AFullDiskIsToldAsAFullDiskAndTheFolderIsLeftAsItWas)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    qint64 copyKb = 0;
    for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files)) copyKb += f.size() / 1024 + 1;
    // Too little room is not a full disk; the room it needs is the sum of its parts.
    const QString tooSmall =
        R"(^refused The data folder .+ could not be brought from schema version 1 to \d+: the disk holding it has too )"
        R"(little room\. Nothing in the folder was changed\. The upgrade needs (\d+) MB free \((\d+) MB for a copy of )"
        R"(its files, (\d+) MB for the journals and what its steps make again\), and the disk has (\d+) MB free\. )"
        R"(Make room on it, then start the program again\.\nfiles kept$)";
    struct Case {
        qint64 freeKb;
        QString says;
    };
    const std::vector<Case> cases = {
        {0, R"(^refused The data folder .+ cannot be used: the disk holding it is full \(its start lock server\.lock )"
            R"(cannot be written\)\. Make room on the disk, then start the program again\. Nothing in the folder was )"
            R"(changed\.\nfiles kept$)"},
        {64, tooSmall},
        {copyKb + 512, tooSmall},
    };
    int needsMb = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeKb);
        const QString said = testsupport::StartProgramOnAFullDisk(dir.path(), int(c.freeKb));
        if (said.isEmpty()) GTEST_SKIP() << "no mount namespace here for a disk of the test's own";
        const QRegularExpressionMatch m = QRegularExpression(c.says).match(said);
        EXPECT_TRUE(m.hasMatch()) << said.toStdString();
        if (m.lastCapturedIndex() >= 1) {
            needsMb = m.captured(1).toInt();
            EXPECT_EQ(needsMb, m.captured(2).toInt() + m.captured(3).toInt());
            EXPECT_LT(m.captured(4).toInt(), needsMb);
        }
    }
    ASSERT_GT(needsMb, 0);
    // As much room as it names: upgraded.
    EXPECT_EQ(testsupport::StartProgramOnAFullDisk(dir.path(), needsMb * 1024 + 64), "upgraded\nlogin 1\nfiles changed");
}

// Each failure at start says its real cause and what to do, and leaves
// every file as it was.
TEST(DataFolderStart, EachFailureAtStartNamesItsCauseAndWhatToDo)
{
    db::embedded::setFolderStartWait(500);
    // The lock holders stand for programs on other computers, which the
    // start cannot see holding a file open: their locks are met as they come.
    db::embedded::setFolderHoldersSeen(false);
    struct Case {
        const char* name;
        bool upgradedBefore;  // the folder already upgraded once (a copy in it)
        // Spoils the folder; what it returns lives through the start.
        std::function<std::shared_ptr<void>(const QString& folder)> arrange;
        const char* says;  // a pattern of the message
    };
    const auto lockHeld = [](const char* database, testsupport::LockHolder::Lock lock) {
        return [=](const QString& folder) -> std::shared_ptr<void> { return testsupport::HeldLock(folder, database, lock); };
    };
    const std::vector<Case> cases = {
        {"a disk that fills during the upgrade's copy", false,
         [](const QString&) -> std::shared_ptr<void> {
             auto disk = std::make_shared<testsupport::DiskFull>();
             disk->fill();
             return disk;
         },
         R"(could not be brought from schema version 1 to \d+: database or disk is full \(copying .*catalogue\.db\)\. )"
         R"(Every file was left as it was\. The disk holding the data is full\. Make room on it, then start the )"
         R"(program again\.$)"},
        {"another program writing to billing.db as the upgrade begins", false,
         lockHeld("billing", testsupport::LockHolder::Lock::Write),
         R"(could not be brought from schema version 1 to \d+: another program holds its file billing\.db\. Every file )"
         R"(was left as it was\. Another program is using the data and kept a file locked while the program waited )"
         R"(.*Let it finish or close it, then start the program again\.$)"},
        {"another program reading billing.db as the upgrade commits", false,
         lockHeld("billing", testsupport::LockHolder::Lock::Read),
         R"(could not be brought from schema version 1 to \d+: another program holds its file billing\.db\. Every file )"
         R"(was left as it was\. Another program is using the data)"},
        {"a damaged file of a folder upgraded before", true,
         [](const QString& f) -> std::shared_ptr<void> {
             QFile(f + "/station.db").resize(0);
             return {};
         },
         R"(its file station\.db is damaged or unreadable: it is empty\. Nothing in it was changed\. Put the file )"
         R"(back from a backup of the folder\. If there is none, .*before-upgrade-1-[0-9-]+ holds the whole folder as )"
         R"(it was before its last upgrade\. To go back to the program before, the program of schema version 1 )"
         R"(\(its Help > About shows Version 1\.1\.<n>, or Version 1\.0\.0 for a release made before the Version )"
         R"(told the schema\): close every program on the data )"
         R"(folder, then run cashier --way-back --data .+ \(scripts/run takes the same arguments\): it takes the )"
         R"(folder back in place .* Only for a folder too damaged to be taken back, put its copy back instead, as the )"
         R"(last resort: move every file of the folder out of it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadVersionOneFolder(dir.path());
        if (c.upgradedBefore) {
            ASSERT_EQ(start(dir.path()), "upgraded");
        }
        const QStringList copies = copiesIn(dir.path());
        const auto files = FolderFiles(dir.path());
        QString said;
        {
            const auto arranged = c.arrange(dir.path());
            const auto spoiled = FolderFiles(dir.path());
            said = start(dir.path());
            EXPECT_EQ(FolderFiles(dir.path()), spoiled);
        }
        EXPECT_TRUE(said.contains(QRegularExpression(c.says))) << said.toStdString();
        EXPECT_EQ(copiesIn(dir.path()), copies);
        if (!c.upgradedBefore) {
            EXPECT_EQ(FolderFiles(dir.path()), files);
        }
    }
    db::embedded::setFolderHoldersSeen(true);
    db::embedded::setFolderStartWait(30000);
}

// A later step's test starts from a folder of the version before it: the
// helper brings the version-1 fixture through the steps up to that version,
// and the start takes it through the rest.
TEST(DataFolderUpgrade, AFolderOfTheVersionBeforeAStepIsUpgradedByIt)
{
    const int before = scriptsVersion() + 1;
    ScriptsWithSteps scripts({{testStep(1, "add-columns"), kAddColumns},
                              {testStep(2, "fill-review-note"), "UPDATE billing.tbCashORMaster SET ReviewNote = 'v3';\n"}});
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), before);
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), before);
    EXPECT_EQ(rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster WHERE ReviewNote IS NULL", {"n"}),
              rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster", {"n"}));
    EXPECT_EQ(start(dir.path()), "upgraded");
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), before + 1);
    EXPECT_EQ(rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster WHERE ReviewNote = 'v3'", {"n"}),
              rows(dir.path(), "SELECT count(*) AS n FROM billing..tbCashORMaster", {"n"}));
}

// Step 0002: a credit memo keeps the receipt line it lowers.  The memos
// stored before are given the line they lowered then (their item's first
// line), so what each line of their receipts holds reads as it did.
TEST(DataFolderUpgrade, StoredCreditMemosKeepLoweringTheLineTheyLowered)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 1);
    const QString held = "SELECT RefNum, LineID, ItemID, GivenBack, Held FROM billing..vwHeldLines "
                         "WHERE RefNum IN ('OR0000650I', 'OR0001195I') ORDER BY RefNum, LineID";
    const QStringList columns{"RefNum", "LineID", "ItemID", "GivenBack", "Held"};
    const QStringList before = rows(dir.path(), held, columns);
    ASSERT_TRUE(before.join("\n").contains("|PH0001|540|")) << before.join("\n").toStdString();

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 2);
    EXPECT_EQ(rows(dir.path(), held, columns), before);
    EXPECT_EQ(rows(dir.path(),
                   "SELECT m.CMNumber, m.ReceiptLine, l.ItemID FROM billing..tbCashCreditMemo m "
                   "LEFT JOIN billing..tbCashChargeSlips l ON l.RefNum = m.RefNum AND l.LineID = m.ReceiptLine "
                   "ORDER BY m.CMNumber, m.ItemID",
                   {"CMNumber", "ItemID"}),
              rows(dir.path(), "SELECT CMNumber, ItemID FROM billing..tbCashCreditMemo ORDER BY CMNumber, ItemID",
                   {"CMNumber", "ItemID"}));
}

// A receipt's own lines have one home, the view vwOwnLines.  A folder whose
// views are the release before's (without it) has its views made again at
// start, and what each receipt line holds and what the memo offers of a
// receipt read as before.
TEST(DataFolderUpgrade, TheReleaseBeforesViewsGetTheOwnLinesViewAndReadAsBefore)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), db::embedded::scriptsSchemaVersion());
    const QString held = "SELECT RefNum, LineID, ItemID, GivenBack, Held FROM billing..vwHeldLines "
                         "ORDER BY RefNum, LineID";
    const QStringList heldColumns{"RefNum", "LineID", "ItemID", "GivenBack", "Held"};
    const QString offered = "Billing..spCash_ORDetailCredit 'OR0000650I', ''";
    const QStringList offeredColumns{"ItemID", "Quantity", "Net Amount", "Status"};
    const QStringList heldBefore = rows(dir.path(), held, heldColumns);
    const QStringList offeredBefore = rows(dir.path(), offered, offeredColumns);
    ASSERT_FALSE(heldBefore.isEmpty());
    ASSERT_EQ(offeredBefore.size(), 3);
    for (const auto& [file, sql] : {std::pair{"billing.db", "DROP VIEW vwOwnLines"},
                                    std::pair{"catalogue.db", "UPDATE server_schema SET views = 'the release before'"}}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(dir.path()).filePath(file).toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    ASSERT_EQ(start(dir.path()), "views");
    EXPECT_EQ(rows(dir.path(), held, heldColumns), heldBefore);
    EXPECT_EQ(rows(dir.path(), offered, offeredColumns), offeredBefore);
}

// Step 0003: a stock card's return names the sale row (receipt, slip,
// item) it gives back.  The returns stored before, wherever filed (under
// the receipt, its "AS" number, a credit memo not cancelled), keep counting
// against their receipt's item: each is given its own slip's row, and what
// one gave back beyond its slip's row (a line adjustment that took the
// item's tablets of both slips) is moved to the item's other rows.
TEST(DataFolderUpgrade, StoredReturnsCountAgainstTheSaleRowsTheyGaveBack)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 2);
    const QString stock = "INSERT INTO INVENTORY..tbStockCard (ItemID, RefNum, Quantity, Amount, ChargeSlip, PostedBy) "
                          "VALUES ";
    for (const char* values : {
             // 20 and 10 tablets on two slips; the line adjustment gave back all 30 naming the first slip.
             "('PH0101', 'OR0009100I', 20, 100, 'AS-A', 'spCash_SaveToStockCard')",
             "('PH0101', 'OR0009100I', 10, 50, 'AS-B', 'spCash_SaveToStockCard')",
             "('PH0101', 'OR0009100I', -30, -150, 'AS-A', 'sp_Cash_CancelORDetail_Detailed')",
             // 3 vials: one refunded under the "AS" number, one on a memo, one on a memo cancelled.
             "('PH0002', 'OR0009101I', 3, 45, 'CS-C', 'spCash_SaveToStockCard')",
             "('PH0002', 'AS0009101I', -1, -15, 'CS-C', 'spCash_SaveToStockCard')",
             "('PH0002', 'CM900', -1, -15, 'CS-C', 'spCash_SaveToStockCard')",
             "('PH0002', 'CM901', -1, -15, 'CS-C', 'spCash_SaveToStockCard')"})
        exec(dir.path(), stock + QString(values));
    exec(dir.path(), "INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ItemID, Quantity, Amount, Status) VALUES "
                     "('CM900', 'OR0009101I', 'PH0002', 1, 15, ''), ('CM901', 'OR0009101I', 'PH0002', 1, 15, 'C')");
    const QString card = "SELECT round(sum(Quantity), 4) AS Quantity, round(sum(Amount), 2) AS Amount "
                         "FROM INVENTORY..tbStockCard WHERE ItemID IN ('PH0101', 'PH0002')";
    const QStringList before = rows(dir.path(), card, {"Quantity", "Amount"});

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 3);
    EXPECT_EQ(rows(dir.path(), card, {"Quantity", "Amount"}), before);
    EXPECT_EQ(rows(dir.path(),
                   "SELECT RefNum, ChargeSlip, ItemID, Out, OutAmount FROM INVENTORY..vwGoodsOut "
                   "WHERE RefNum IN ('OR0009100I', 'OR0009101I', 'OR0000650I') ORDER BY SaleID",
                   {"RefNum", "ChargeSlip", "ItemID", "Out", "OutAmount"})
                  .join("\n"),
              "OR0000650I|CS-PH-0281|PH0001|4|360\n"
              "OR0000650I|CS-PH-0281|PH0003|3|1500\n"
              "OR0009100I|AS-A|PH0101|0|0\n"
              "OR0009100I|AS-B|PH0101|0|0\n"
              "OR0009101I|CS-C|PH0002|1|15");
}

// Step 0004: the regular patient search's indexes.  A folder of version 3
// gets them, and the search answers as before, row for row.
TEST(DataFolderUpgrade, TheRegularPatientSearchGetsItsIndexesAndAnswersAsBefore)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 3);
    const QString indexes = "SELECT name, sql FROM patient_Data.sqlite_master WHERE type = 'index' "
                            "AND name IN ('tbMaster_LastName', 'tbPatient_CurrentPatient', 'tbOutPatient_CurrentPatient', "
                            "'tbPatient_HospNum', 'tbOutPatient_HospNum') ORDER BY name";
    const QStringList columns{"IDNum", "LastName", "FirstName", "Hospnum", "BirthDate", "Age"};
    QStringList searched;
    for (const char* call : {"BILLING..spGlobal_RegularPatients '1','0','SANTOS'",
                             "BILLING..spGlobal_RegularPatients '1','0','NAV'",
                             "BILLING..spGlobal_RegularPatients '1','0',''",
                             "BILLING..spGlobal_RegularPatients '0','0','GAR'"})
        searched << rows(dir.path(), call, columns);
    EXPECT_EQ(rows(dir.path(), indexes, {"name"}),
              QStringList({"tbMaster_LastName", "tbOutPatient_HospNum", "tbPatient_HospNum"}));

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 4);
    EXPECT_EQ(rows(dir.path(), indexes, {"name", "sql"}),
              QStringList({"tbMaster_LastName|CREATE INDEX tbMaster_LastName ON tbMaster (LastName, HospNum)",
                           "tbOutPatient_CurrentPatient|CREATE INDEX tbOutPatient_CurrentPatient ON tbOutPatient "
                           "(DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL",
                           "tbOutPatient_HospNum|CREATE INDEX tbOutPatient_HospNum ON tbOutPatient (HospNum, DcrDate, IDNum)",
                           "tbPatient_CurrentPatient|CREATE INDEX tbPatient_CurrentPatient ON tbPatient "
                           "(DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL",
                           "tbPatient_HospNum|CREATE INDEX tbPatient_HospNum ON tbPatient (HospNum, DcrDate, IDNum)"}));
    QStringList after;
    for (const char* call : {"BILLING..spGlobal_RegularPatients '1','0','SANTOS'",
                             "BILLING..spGlobal_RegularPatients '1','0','NAV'",
                             "BILLING..spGlobal_RegularPatients '1','0',''",
                             "BILLING..spGlobal_RegularPatients '0','0','GAR'"})
        after << rows(dir.path(), call, columns);
    EXPECT_EQ(after, searched);
    EXPECT_FALSE(searched.isEmpty());
}

// Step 0005: the sale-row index holds the returns alone.  A folder of
// version 4 gets it so, and a receipt's goods read as before.
TEST(DataFolderUpgrade, TheSaleRowIndexHoldsTheReturnsAlone)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 4);
    const QString index = "SELECT sql FROM INVENTORY.sqlite_master WHERE name = 'ixStockCardSale'";
    const QString goods = "SELECT RefNum, ChargeSlip, ItemID, Out, OutAmount FROM INVENTORY..vwGoodsOut "
                          "WHERE RefNum = 'OR0000650I' ORDER BY SaleID";
    const QStringList columns{"RefNum", "ChargeSlip", "ItemID", "Out", "OutAmount"};
    const QStringList before = rows(dir.path(), goods, columns);
    EXPECT_EQ(rows(dir.path(), index, {"sql"}), QStringList({"CREATE INDEX ixStockCardSale ON tbStockCard (SaleID)"}));

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 5);
    EXPECT_EQ(rows(dir.path(), index, {"sql"}),
              QStringList({"CREATE INDEX ixStockCardSale ON tbStockCard (SaleID) WHERE SaleID IS NOT NULL"}));
    EXPECT_EQ(rows(dir.path(), goods, columns), before);
    EXPECT_FALSE(before.isEmpty());
}

// Step 0006 (what the release before left out on the stock card) is tested
// on a receipt of two slips, through the windows that give goods back after
// the upgrade: tests/reversal/TwoSlipsOfOneItemTest.cpp.

// Step 0007: a receipt's account lines are indexed by the receipt and their
// kind, so that a receipt's fee lines are sought by the receipt.  A folder of
// the version before gets the indexes, and a voucher still stops the fee's
// receipt as before.
TEST(DataFolderUpgrade, AReceiptsAccountLinesAreIndexedByReceiptAndKind)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 6);
    const QString indexes = "SELECT sql FROM billing.sqlite_master WHERE name IN ('ixtbBillDailyBillRef', "
                            "'ixtbBillOpDailyOutRef') ORDER BY name";
    EXPECT_EQ(rows(dir.path(), indexes, {"sql"}),
              QStringList({"CREATE INDEX ixtbBillDailyBillRef ON tbBillDailyBill (RefNum)",
                           "CREATE INDEX ixtbBillOpDailyOutRef ON tbBillOpDailyOut (RefNum)"}));
    for (const char* table : {"tbBillDailyBill", "tbBillOpDailyOut"})
        exec(dir.path(), QString("INSERT INTO billing..%1 (RefNum, TransCode, ItemID, Amount) VALUES "
                                 "('OR0009200I', 'FP', 'D001', 500), ('OR0009200I', 'P', '', 200)")
                             .arg(table));
    exec(dir.path(), "INSERT INTO billing..tbBillRefundVoucher (VoucherNum, FeeLine) SELECT 'RF0009200', 'O' || LineID "
                     "FROM billing..tbBillOpDailyOut WHERE RefNum = 'OR0009200I' AND TransCode = 'FP'");
    const QString vouchers = "SELECT RefNum, ItemID, VoucherNum, FeeLine FROM billing..vwFeeVouchers "
                             "WHERE RefNum = 'OR0009200I'";
    const QStringList columns{"RefNum", "ItemID", "VoucherNum", "FeeLine"};
    const QStringList before = rows(dir.path(), vouchers, columns);
    ASSERT_EQ(before.size(), 1);

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 7);
    EXPECT_EQ(rows(dir.path(), indexes, {"sql"}),
              QStringList({"CREATE INDEX ixtbBillDailyBillRef ON tbBillDailyBill (RefNum, TransCode)",
                           "CREATE INDEX ixtbBillOpDailyOutRef ON tbBillOpDailyOut (RefNum, TransCode)"}));
    EXPECT_EQ(rows(dir.path(), vouchers, columns), before);
}

// Step 0008: the fees an assessment or a package carries (an item of group
// "F" posted under its department code, payor ID "CASH") are read by their
// day through indexes of their own.  A folder of the version before gets
// them, and such a fee stored before the upgrade is owed to its doctor,
// tied to its assessment's line.
TEST(DataFolderUpgrade, FeesCarriedByAssessmentsAreSoughtByTheirDay)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 7);
    const QString indexes = "SELECT name FROM billing.sqlite_master WHERE name IN ('ixtbBillDailyBillCarriedFee', "
                            "'ixtbBillOpDailyOutCarriedFee') ORDER BY name";
    EXPECT_EQ(rows(dir.path(), indexes, {"name"}), QStringList());
    for (const char* sql :
         {"INSERT INTO billing..tbCashORMaster (RefNum, Amount, Status) VALUES ('OR0009300I', 800, '')",
          "INSERT INTO billing..tbCashAssessment (LineID, RefNum, RevenueID, ItemID, Amount, Status, ReceiptNum) "
          "VALUES (9300, 'AS0009300', 'DF', 'D002', 800, 'P', 'OR0009300I')",
          "INSERT INTO billing..tbCashCommunication (RefNum, ItemID, AssessID, Amount, NetAmount) "
          "VALUES ('OR0009300I', 'D002', '9300', 800, 800)",
          "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, ItemID, Amount, NetAmount) "
          "VALUES ('OR0009300I', 'AS0009300', '', 800, 800)",
          "INSERT INTO billing..tbBillOpDailyOut (RefNum, TransCode, LineKind, PayorIDNum, ItemID, ChargeSlip, Amount, "
          "Discount, TransDate) VALUES ('OR0009300I', 'DF', 'P', 'CASH', 'D002', 'AS0009300', 800, 800, '2026-03-12')"})
        exec(dir.path(), sql);

    ASSERT_EQ(start(dir.path()), "upgraded");
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 8);
    EXPECT_EQ(rows(dir.path(), indexes, {"name"}),
              QStringList({"ixtbBillDailyBillCarriedFee", "ixtbBillOpDailyOutCarriedFee"}));
    EXPECT_EQ(rows(dir.path(),
                   "SELECT f.ItemID, f.Amount, l.ChargeSlip FROM billing..vwFeeReceiptLines f "
                   "JOIN billing..tbCashChargeSlips l ON l.LineID = f.LineID WHERE f.RefNum = 'OR0009300I'",
                   {"ItemID", "Amount", "ChargeSlip"}),
              QStringList({"D002|800|AS0009300"}));
    EXPECT_EQ(rows(dir.path(), "SELECT ItemID, Net FROM billing..vwDoctorFeeLines WHERE RefNum = 'OR0009300I'",
                   {"ItemID", "Net"}),
              QStringList({"D002|800"}));
}

// Step 0009: what the releases before left of a receipt given back whole.
// A folder of version 8 (and one of version 7, taken through both steps)
// holding, as those releases stored them, a receipt cancelled and one
// adjusted whole with their slips still marked paid, their account lines
// standing and the notice saying the patient paid; one corrected (its
// assessment item still paid by it) and one standing, left alone.  Upgraded:
// the slips open, every account line of the two evened out by a line of
// this step, the notice cleared; the day's report reads them void as the
// releases before did, and a second start changes nothing.
TEST(DataFolderUpgrade, ReceiptsGivenBackWholeBeforeTakeBackTheirAccountsAndSlips)
{
    for (const int version : {8, 7}) {
        SCOPED_TRACE(version);
        QTemporaryDir dir;
        testsupport::MakeFolderOfVersion(dir.path(), version);
        const QString receipt = "INSERT INTO billing..tbCashORMaster (RefNum, CutOffDate, Amount, CashAmount, UserID, "
                                "IDNum, PaymentFrom, Shift, Status, CancelKind, CancelledBy) VALUES ";
        const QString slip = "INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, IDNum, Status, RefNum) "
                             "VALUES ";
        const auto account = [](const QString& table, const QString& refNum, const QString& idNum,
                                const QString& slipNum, const QString& code, const QString& amount) {
            return "INSERT INTO billing.." + table + " (IDNum, Amount, UserID, LineKind, PayorIDNum, TransCode, "
                   "PatientType, RefNum, ChargeSlip, TransDate) VALUES ('" + idNum + "', " + amount + ", '1001', 'D', "
                   "'CASH', '" + code + "', 'I', '" + refNum + "', '" + slipNum + "', '03/20/2026')";
        };
        for (const QString& sql : {
                 receipt + "('OR0009901I', '03/20/2026', 370, 370, '1001', '260001', 'DELA CRUZ, JUAN', '1', 'C', "
                           "'C', '1001')",
                 receipt + "('OR0009902I', '03/20/2026', 400, 400, '1001', 'OP0001', 'LIM, ROSA', '1', 'C', 'A', "
                           "'1001')",
                 receipt + "('OR0009903I', '03/20/2026', 250, 250, '1001', '260002', 'GARCIA, ELENA', '1', 'C', "
                           "'A', '1001')",
                 receipt + "('OR0009904I', '03/20/2026', 90, 90, '1001', '260003', 'REYES, ANA', '1', '', NULL, "
                           "NULL)",
                 slip + "('CS-9901', '03/20/2026', '260001', 'P', 'OR0009901I'), ('CS-9902', '03/20/2026', "
                        "'OP0001', 'P', 'OR0009902I'), ('CS-9903', '03/20/2026', '260002', 'P', 'OR0009903I'), "
                        "('CS-9904', '03/20/2026', '260003', 'P', 'OR0009904I')",
                 QString("INSERT INTO billing..tbCashAssessment (RefNum, ItemID, Amount, Status, ReceiptNum) VALUES "
                         "('AS0009903', 'LB001', 250, 'P', 'OR0009903I')"),
                 account("tbBillDailyBill", "OR0009901I", "260001", "CS-9901", "LB", "400"),
                 account("tbBillDailyBill", "OR0009901I", "260001", "CS-9901", "SC", "-30"),
                 account("tbBillOpDailyOut", "OR0009902I", "OP0001", "CS-9902", "XR", "400"),
                 account("tbBillDailyBill", "OR0009903I", "260002", "CS-9903", "LB", "250"),
                 account("tbBillDailyBill", "OR0009904I", "260003", "CS-9904", "PH", "90"),
                 QString("INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate, PaidDate, AmountPaid) VALUES "
                         "('260001', '03/19/2026', '03/20/2026', 370), ('260003', '03/19/2026', '03/20/2026', 90)"),
             })
            exec(dir.path(), sql);

        ASSERT_EQ(start(dir.path()), "upgraded");
        ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 9);
        EXPECT_EQ(rows(dir.path(),
                       "SELECT SlipNum, Status, RefNum FROM billing..tbCashChargeSlipMaster WHERE SlipNum LIKE "
                       "'CS-99%' ORDER BY SlipNum",
                       {"SlipNum", "Status", "RefNum"}),
                  QStringList({"CS-9901||", "CS-9902||", "CS-9903|P|OR0009903I", "CS-9904|P|OR0009904I"}));
        const QString standing =
            "SELECT RefNum, sum(Amount) AS Standing, sum(CASE WHEN UserID LIKE '0009-%' THEN 1 ELSE 0 END) AS Mended "
            "FROM (SELECT RefNum, Amount, UserID FROM billing..tbBillDailyBill UNION ALL SELECT RefNum, Amount, UserID "
            "FROM billing..tbBillOpDailyOut) WHERE RefNum LIKE 'OR00099%' GROUP BY RefNum ORDER BY RefNum";
        EXPECT_EQ(rows(dir.path(), standing, {"RefNum", "Standing", "Mended"}),
                  QStringList({"OR0009901I|0|2", "OR0009902I|0|1", "OR0009903I|250|0", "OR0009904I|90|0"}));
        EXPECT_EQ(rows(dir.path(),
                       "SELECT IDNum, PaidDate, AmountPaid FROM station..tbNurseDischargeNotice WHERE IDNum IN "
                       "('260001', '260003') ORDER BY IDNum",
                       {"IDNum", "PaidDate", "AmountPaid"}),
                  QStringList({"260001||", "260003|3/20/2026|90"}));
        // Given back in the drawer that took them, they are void there, as
        // the releases before reported them.
        EXPECT_EQ(rows(dir.path(), "billing..spReport_DailyReceipts '03/20/2026', '', '', '', '', ''",
                       {"RefNum", "Mark", "Total"}),
                  QStringList({"OR0009901I|CANCELLED|0", "OR0009902I|CANCELLED|0", "OR0009903I|CANCELLED|0",
                               "OR0009904I||90"}));

        const auto files = testsupport::FolderRows(dir.path());
        EXPECT_EQ(start(dir.path()), "current");
        EXPECT_EQ(testsupport::FolderRows(dir.path()), files);
    }
}

// A changed view is made again at the next start, with no version.
TEST(DataFolder, AChangedViewIsMadeAgainWithoutAVersion)
{
    testsupport::TestServer server;
    const auto rowsBefore = FolderRows(server.folder());
    QFile original(QDir(db::embedded::serverScriptsFolder()).filePath("schema/billing.vwReceiptsReceived.sql"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString changed = QString::fromUtf8(original.readAll())
                            + "\nCREATE VIEW vwTestOnlyReceipts AS SELECT RefNum FROM tbCashORMaster;\n";
    {
        ScriptsWithSteps scripts({}, {{"billing.vwReceiptsReceived.sql", changed}});
        EXPECT_EQ(start(server.folder()), "views");
        EXPECT_EQ(db::embedded::folderSchemaVersion(server.folder()), scriptsVersion());
        EXPECT_EQ(server.count("SELECT * FROM billing..vwTestOnlyReceipts"), server.count("SELECT * FROM billing..tbCashORMaster"));
        EXPECT_EQ(start(server.folder()), "current");
    }
    // Back to today's views: the test's view is gone again.
    EXPECT_EQ(start(server.folder()), "views");
    EXPECT_THROW(server.count("SELECT * FROM billing..vwTestOnlyReceipts"), db::DbException);
    EXPECT_EQ(FolderRows(server.folder()), rowsBefore);
}

// The version-1 folder of a day's receipts, refunds and memos, brought
// through every step of the scripts, reads as it did: the day's receipts
// with their handbacks, the month's credit memos, what a receipt still
// holds.  A step that changes what stored rows mean converts them so that
// these still read so.
TEST(DataFolderUpgrade, AVersionOneDayReadsRightAfterEveryStep)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const QString did = start(dir.path());
    ASSERT_TRUE(did == "views" || did == "upgraded") << did.toStdString();
    const QString folder = dir.path();

    EXPECT_EQ(rows(folder, "billing..spReport_DailyReceipts '03/12/2026', '', '', '', '', ''",
                   {"RefNum", "Mark", "ShownTotal", "Total"}).join("\n"),
              "OR0000310I||450|450\n"
              "OR0001185I||415|415\n"
              "OR0001186I||387.5|387.5\n"
              "OR0001199I||295|295\n"
              "OR0001187I||250|250\n"
              "OR0000311I||820|820");
    EXPECT_EQ(rows(folder, "billing..spReport_CreditMemos 'CM', '03/01/2026', '03/12/2026 23:59:59.99'",
                   {"CMNumber", "RefNum", "ItemID", "Quantity", "Amount"}).join("\n"),
              "CM41|OR0000650I|PH0001|6|540\n"
              "CM0000012|OR0001195I|LB002|1|120");
    EXPECT_EQ(rows(folder, "billing..sp_Cash_OR_Detail 'OR0001199I'", {"IDNum", "ItemID", "Amount"}).join("\n"),
              "260001|PH0002|45\n"
              "260001|LB001|250");
}

// Two programs started at once on an empty folder: one builds the demo,
// the other waits for it and finds it built; both reach the log-in.
TEST(DataFolderStart, TwoProgramsStartingAtOnceOnAnEmptyFolderShareOneDemo)
{
    for (int trial = 0; trial < 2; ++trial) {
        SCOPED_TRACE(trial);
        QTemporaryDir dir;
        const QString folder = dir.filePath("server");
        auto a = testsupport::StartProgramOn(folder);
        auto b = testsupport::StartProgramOn(folder);
        ASSERT_TRUE(a->waitForFinished(120000));
        ASSERT_TRUE(b->waitForFinished(120000));
        QStringList said{QString::fromUtf8(a->readAllStandardOutput()).trimmed(),
                         QString::fromUtf8(b->readAllStandardOutput()).trimmed()};
        said.sort();
        EXPECT_EQ(said, QStringList({"built\nlogin 1", "current\nlogin 1"}));
        EXPECT_EQ(a->exitCode(), 0);
        EXPECT_EQ(b->exitCode(), 0);
    }
}

// Two programs started at once on a folder to upgrade: one upgrades, the
// other waits for it and then finds the folder current.
TEST(DataFolderStart, TwoProgramsStartingAtOnceOnAFolderToUpgradeOneUpgradesTheOtherWaits)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    // A step slow enough that the second program starts while it runs.
    const int version = scriptsVersion() + 1;
    ScriptsWithSteps scripts({{testStep(1, "slow-step"),
                               "CREATE TABLE billing.tbSlowStep AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL "
                               "SELECT k + 1 FROM n WHERE k < 2000000) SELECT count(*) AS c FROM n;\n"
                               "DROP TABLE billing.tbSlowStep;\n" + kAddColumns}});
    auto a = testsupport::StartProgramOn(dir.path());
    auto b = testsupport::StartProgramOn(dir.path());
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    QStringList said{QString::fromUtf8(a->readAllStandardOutput()).trimmed(),
                     QString::fromUtf8(b->readAllStandardOutput()).trimmed()};
    said.sort();
    EXPECT_EQ(said, QStringList({"current\nlogin 1", "upgraded\nlogin 1"}));
    EXPECT_EQ(copiesIn(dir.path()).size(), 1);
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), version);
}

// A damaged print buffer holds only copies for printing: set aside (never
// deleted) and made again, at the start and when a connection opens.
TEST(DataFolder, ADamagedPrintBufferIsSetAsideAndMadeAgain)
{
    testsupport::TestServer server;
    const QString buffer = server.folder() + "/print_buffer.db";
    const QByteArray garbage(4096, 'z');
    writeBytes(buffer, garbage);
    EXPECT_EQ(server.count("SELECT * FROM billing..tbCashDumpOR"), 0);
    const QStringList aside = QDir(server.folder()).entryList({"print_buffer.db.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(server.folder() + "/" + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);

    QFile(buffer).resize(0);
    EXPECT_EQ(start(server.folder()), "current");
    EXPECT_EQ(QDir(server.folder()).entryList({"print_buffer.db.damaged-*"}, QDir::Files).size(), 2);
    server.exec("INSERT INTO billing..tbCashDumpOR (RefNum) VALUES ('OR1')");
}

// A connection refused because a file of the folder became unreadable after
// the start keeps none of the folder's files open: the refusal is told, and
// the folder can be put right and opened again at once.
TEST(DataFolder, AConnectionRefusedOnAnUnreadableFileKeepsNoFileOpen)
{
    QTemporaryDir dir;
    ASSERT_EQ(start(dir.path()), "built");
    writeBytes(dir.path() + "/station.db", QByteArray(4096, 'x'));
    const auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); };
    const qsizetype before = openFiles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(db::Connection::Open(db::ConnectionString::embedded(dir.path())), db::DbException);
    }
    EXPECT_EQ(openFiles(), before);
}
