// A data folder at the program's start: the demo built only into a folder
// with no data, a folder of an earlier schema upgraded in place all or
// nothing, views made again without a version, and every refusal leaving
// the folder's files as they were.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "services/PrintQString.h"
#include "support/DataFolders.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::embedded::DataFolderRefused;
using db::embedded::FolderStart;
using db::embedded::ensureDemoServer;
using testsupport::FolderFiles;
using testsupport::FolderRows;
using testsupport::ScriptsWithSteps;

namespace {

QString start(const QString& folder)
{
    try {
        switch (ensureDemoServer(folder)) {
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
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> spoil;
        const char* says;  // a pattern of the message
    };
    const std::vector<Case> cases = {
        {"a missing database file", [](const QString& f) { QFile::remove(f + "/inventory.db"); },
         "is incomplete: inventory.db is missing.*backup"},
        {"a missing catalogue", [](const QString& f) { QFile::remove(f + "/catalogue.db"); },
         "is incomplete: catalogue.db is missing"},
        {"an emptied file", [](const QString& f) { QFile(f + "/station.db").resize(0); },
         "station.db is damaged or unreadable: it is empty"},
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
         "cannot be written.*server.lock.*writable"},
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
    const auto now = testsupport::FolderColumns(dir.path());
    EXPECT_EQ(now["billing.tbCashORMaster"], columns["billing.tbCashORMaster"] + QStringList{"ReviewNote"});
    EXPECT_EQ(now["INVENTORY.tbStockCard"], columns["INVENTORY.tbStockCard"] + QStringList{"Lot"});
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
// statements wrote: every file as it was, no copy left, and the message
// names both versions and the step.
TEST(DataFolderUpgrade, AStepFailingHalfwayLeavesEveryFileAsItWas)
{
    QTemporaryDir dir;
    testsupport::LoadVersionOneFolder(dir.path());
    const QString did = start(dir.path());  // brought to the scripts' version
    ASSERT_TRUE(did == "views" || did == "upgraded") << did.toStdString();
    const int version = scriptsVersion();
    const auto files = FolderFiles(dir.path());
    const QStringList copies = copiesIn(dir.path());  // of the upgrade just made, if any

    const QString failing = testStep(2, "fails-halfway");
    ScriptsWithSteps scripts({{testStep(1, "add-columns"), kAddColumns},
                              {failing,
                               "UPDATE billing.tbCashORMaster SET ReviewNote = 'x';\n"
                               "DELETE FROM PASSWORD.tbPasswordMain;\n"
                               "INSERT INTO station.tbNoSuchTable VALUES (1);\n"}});
    const QString said = start(dir.path());
    EXPECT_TRUE(said.contains(QString("could not be brought from schema version %1 to %2").arg(version).arg(version + 2)))
        << said.toStdString();
    EXPECT_TRUE(said.contains("no such table: station.tbNoSuchTable (in " + failing + ")")) << said.toStdString();
    EXPECT_TRUE(said.contains("Every file was left as it was")) << said.toStdString();
    EXPECT_EQ(FolderFiles(dir.path()), files);
    EXPECT_EQ(copiesIn(dir.path()), copies);
    EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), version);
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

// Step 0003: the regular patient search's indexes.  A folder of version 2
// gets them, and the search answers as before, row for row.
TEST(DataFolderUpgrade, TheRegularPatientSearchGetsItsIndexesAndAnswersAsBefore)
{
    QTemporaryDir dir;
    testsupport::MakeFolderOfVersion(dir.path(), 2);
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
    ASSERT_GE(db::embedded::folderSchemaVersion(dir.path()), 3);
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
