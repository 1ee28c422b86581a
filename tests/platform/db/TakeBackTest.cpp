// The way back done by the program: a folder of a release before, upgraded,
// given documents since, taken back to its copy's version in place: its
// tables and indexes that version's, every row kept, sound; up again, every
// row as before the way back.  A kill at any moment leaves one of the two
// whole; every refusal leaves every byte as it was.
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/TakeBack.h"
#include "platform/db/embedded/WayBack.h"
#include "support/DataFolders.h"
#include "support/ReleaseFolders.h"
#include "support/UnwritableFiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using db::embedded::takeDataFolderBack;

// The release-made folders the way back is tried on (version 1's, which
// no memo of another line may leave, has a test of its own).
const int kVersions[] = {2, 5};

// Every file's tables, indexes and views as sqlite_master holds them (the
// statements, not the pages they start at), and each file's integrity.
struct FolderSchema {
    QStringList entries;
    QString integrity;
};

FolderSchema schemaOf(const QString& folder)
{
    FolderSchema schema;
    QStringList files{"catalogue.db", "print_buffer.db"};
    for (const QString& name : db::embedded::databaseNames()) files << name.toLower() + ".db";
    for (const QString& file : files) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QDir(folder).filePath(file).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const char* sql : {"SELECT type || ' ' || name || ' ON ' || tbl_name || ': ' || IFNULL(sql, '') FROM "
                                "sqlite_master ORDER BY type, name",
                                "PRAGMA integrity_check"}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                const QString row = file + " " + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                if (sql[0] == 'S') schema.entries << row;
                else if (!row.endsWith(" ok")) schema.integrity += row + "\n";
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
    }
    return schema;
}

// One document of every kind the way back must keep, stored since the
// upgrade as the server's postings store them: a receipt and a temporary
// receipt issued, a receipt cancelled, one adjusted whole, a card
// transaction cancelled, a line adjusted, items refunded, a credit memo,
// doctors' vouchers made and recalled, a receipt's info updated, a
// terminal's counters moved, a miscellaneous cancellation, a temporary
// receipt posted to an official one and one cancelled, a card transaction
// adjusted.
const char* const kDocuments[] = {
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom) VALUES "
    "('OR0001201I', '03/14/2026 10:02', '03/14/2026', 224, '1001', 'REYES, ANA')",
    "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) VALUES "
    "('PR0000301I', '03/14/2026 10:05', '03/14/2026', 500, '1001', 'REYES, ANA', '')",
    "billing..spCash_CancelORHeader 'OR0001185I', '1001'",
    "billing..spCash_AdjustORHeader 'OR0001186I', '2001'",
    "billing..spCash_CardCancelHeader 'CC000101', '0'",
    // Their goods given back, each sale row naming what it had out, as the
    // card's cancellation gives them back.
    "billing..spCash_CardCancelStockItems 'CC000101'",
    "billing..spCash_CardCancelStockItems 'OR0001185I'",
    "billing..spCash_CardCancelStockItems 'OR0001186I'",
    "INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, NetAmount, "
    "FromCharge, TransactionType) VALUES (900, 'OR0001195I', 'CS-LB-0312', 'LB', 'LB001', -250, -250, '21', "
    "'ADJUSTMENT')",
    "INSERT INTO billing..tbCashRefunds (RefNum, Amount, UserID, RefundDate, Kind, LineID) VALUES "
    "('OR0001195I', 250, '1001', '03/14/2026 11:00', 'A', 900)",
    "INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, LineID) VALUES ('OR0001199I', 'L13', 13)",
    "billing..spCash_DeductORMaster 'OR0001199I', '295'",
    "INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, RevenueID, ItemID, Quantity, "
    "Amount, UserID) VALUES ('CM42', 'OR0001199I', '03/12/2026', '03/14/2026', 'PH', 'PH0002', -1, -45, '1001')",
    "INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, NetAmount, IssuedDate) VALUES "
    "('RF00000003', 'D001', '260001', 1785, '03/14/2026')",
    "billing..spCash_RecallVoucherNo 'RF00000002', 'RF00000002'",
    "UPDATE billing..tbCashORMaster SET PaymentFrom = 'REYES, ANA MARIA' WHERE RefNum = 'OR0001201I'",
    "UPDATE billing..tbCashReceiptTerminal SET ORNumber = ORNumber + 1",
    // Miscellaneous Cancellation's Save: a line of its own under no receipt.
    "billing..spCash_SaveOPDTrans_Slip 'LB', 'OR000000', '', '1', 'D', '', '-100', '1001', '03/14/2026', '', '0','','M', "
    "'','N', 0",
    // TR Posting's Post TR: the PR's goods moved to the OR, each line
    // reversed on the PR and posted under the OR, its slips the OR's.
    "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','PH0001','03/12/2026 08:40AM','PH','PR0000293I','-2','0','-90',"
    "'','','CASH','D','','PH1','','OPD','','CS-PH-0301','O','0','1','','0'",
    "INVENTORY..Drug_AppendStockCard 'PH','CASH','CASH','PH0001','03/12/2026 08:40AM','PH','OR0001202I','2','0','90',"
    "'','','CASH','D','','PH1','','OPD','','CS-PH-0301','O','0','1','','0'",
    "billing..spCash_CancelORDetail_Slip 'PH', 'PR0000293I', 'PR0000293I', '', '-90', '', 'CR', 'ANC', 'CASH', '', '', "
    "'3/12/2026 8:40:00 AM', 'PARACETAMOL 500MG','PH0001','PH','CS-PH-0301'",
    "billing..spCash_PostTR_Slip 'PH', 'OR0001202I', 'PR0000293I', '', '90', '', 'CR', 'ANC', 'CASH', '', '', "
    "'3/12/2026 8:40:00 AM', 'PARACETAMOL 500MG','PH0001','PH','CS-PH-0301'",
    "billing..spCash_CancelORDetail_Slip 'LB', 'PR0000293I', 'PR0000293I', '', '-250', '', 'CR', 'ANC', 'CASH', '', '', "
    "'3/12/2026 8:40:00 AM', 'COMPLETE BLOOD COUNT','LB001','LB','CS-LB-0302'",
    "billing..spCash_PostTR_Slip 'LB', 'OR0001202I', 'PR0000293I', '', '250', '', 'CR', 'ANC', 'CASH', '', '', "
    "'3/12/2026 8:40:00 AM', 'COMPLETE BLOOD COUNT','LB001','LB','CS-LB-0302'",
    "Billing..spCash_SaveChargeSlipPRtoOR 'PR0000293I', 'OR0001202I', '1001'",
    // OR Cancellation's Cancel OR of a temporary receipt, its line reversed
    // with the amounts it was stored with.
    "billing..spCash_CancelAssessReceipt 'PR0000290I'",
    "billing..spCash_CancelORHeader 'PR0000290I', '2001'",
    "billing..spCash_CancelORDetail_Slip 'ER', 'PR0000290I', 'PR0000290I', '', '-500', '', '', '', 'O260001', '', '', "
    "'3/10/2026 12:00:00 AM', 'EMERGENCY ROOM FEE','ER001','ER','ER-0290', '500', '0', 0, '0','0','0'",
    // Card Transaction Maintenance's Adjust (not Cancel) of one made since.
    "INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Status) VALUES "
    "('CC000103', 'VISA', '03/14/2026', 120, '1001', '')",
    "billing..spCash_CancelAssessReceipt 'CC000103'",
    "billing..spCash_CardCancelHeader 'CC000103','1'",
    "billing..spCash_CardCancelDetail 'CC000103'",
    "billing..spCash_CardCancelStockItems 'CC000103'",
};

void store(const QString& folder, const QStringList& statements)
{
    auto c = db::Connection::Open(db::ConnectionString::embedded(folder));
    for (const QString& sql : statements) c->Execute(sql);
}

QStringList documents()
{
    QStringList all;
    for (const char* sql : kDocuments) all << sql;
    return all;
}

// This program's cancellation books the drawer that gives a receipt back, in
// a column that step 0009 adds: a folder of a version before it is given its
// documents without their cancellations.
QStringList documentsAt(int version)
{
    QStringList stored = documents();
    if (version < 9) stored.removeIf([](const QString& sql) { return sql.contains("ORHeader"); });
    return stored;
}

// A folder of `version`, as its release left it (its fixture), upgraded by this program's
// start and given every kind of document since.
struct Upgraded {
    FolderSchema loaded;                      // as the release left it
    QMap<QString, QStringList> columns;       // its tables' columns then
    QMap<QString, QStringList> rows;          // every row once upgraded and written
    QMap<QString, QByteArray> files;          // the bytes then
};

// Stored by the release before: a receipt of one item on two slips whose
// return, filed under the first slip, gave back more than that slip's row
// had out (the release counted returns by item); step 0003 moves what is
// beyond to the other slip's row by a pair of rows of its own.
const char* const kReturnBeyondItsSlip[] = {
    "INSERT INTO INVENTORY..tbStockCard (ItemID, TransDate, RevenueID, RefNum, Quantity, Amount, ChargeSlip, PostedBy) "
    "VALUES ('PH0001', '03/12/2026 09:00', 'PH', 'OR0001187I', 2, 90, 'CS-PH-0401', 'demo')",
    "INSERT INTO INVENTORY..tbStockCard (ItemID, TransDate, RevenueID, RefNum, Quantity, Amount, ChargeSlip, PostedBy) "
    "VALUES ('PH0001', '03/12/2026 09:00', 'PH', 'OR0001187I', 2, 90, 'CS-PH-0402', 'demo')",
    "INSERT INTO INVENTORY..tbStockCard (ItemID, TransDate, RevenueID, RefNum, Quantity, Amount, ChargeSlip, PostedBy) "
    "VALUES ('PH0001', '03/12/2026 10:00', 'PH', 'OR0001187I', -3, -135, 'CS-PH-0401', 'demo')",
};

Upgraded upgradedWithDocuments(const QString& folder, int version, const QStringList& statements = documents())
{
    Upgraded u;
    testsupport::LoadReleaseFolder(folder, version);
    u.loaded = schemaOf(folder);
    u.columns = testsupport::FolderColumns(folder);
    QStringList before;
    for (const char* sql : kReturnBeyondItsSlip) before << sql;
    store(folder, before);
    db::embedded::prepareDataFolder(folder);
    store(folder, statements);
    u.rows = testsupport::FolderRows(folder);
    u.files = testsupport::FolderFiles(folder);
    return u;
}

// A program of an earlier release on the folder, as the machine sees it: a
// process of its own holding `file` open (no lock of this program's), as
// long as the answer lives.
std::shared_ptr<QProcess> holdingOpen(const QString& file)
{
    auto p = std::make_shared<QProcess>();
    p->setStandardInputFile(file);
    p->start("sleep", {"120"});
    EXPECT_TRUE(p->waitForStarted(10000));
    return std::shared_ptr<QProcess>(p.get(), [p](QProcess*) {
        p->kill();
        p->waitForFinished(10000);
    });
}

// A way back of `folder` in a process of its own, killed (kill -9) where
// `variable` (CASHIER_KILL_AT_OPEN, CASHIER_KILL_AT_DELETE) matches
// `pattern`; whether it was killed there.
testing::AssertionResult wayBackKilled(const QString& folder, const char* variable, const char* pattern)
{
    qputenv("CASHIER_WAY_BACK", "1");
    qputenv(variable, pattern);
    const std::unique_ptr<QProcess> p = testsupport::StartProgramOn(folder);
    qunsetenv("CASHIER_WAY_BACK");
    qunsetenv(variable);
    if (!p->waitForFinished(60000)) return testing::AssertionFailure() << "the way back did not end";
    if (p->exitStatus() != QProcess::CrashExit)
        return testing::AssertionFailure() << "not killed: " << p->readAllStandardOutput().toStdString();
    return testing::AssertionSuccess();
}

QString refusalOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::embedded::DataFolderRefused& e) {
        return e.Description();
    }
    return "not refused";
}

std::string text(const QStringList& l) { return l.join('\n').toStdString(); }

// The copies of `folder` under each name: "before-upgrade-*" or
// "taken-back-*" (retired by the way back), each "<name>: <its list's first
// words>".
QStringList copiesOf(const QString& folder)
{
    QStringList copies;
    for (const QString& name :
         QDir(folder).entryList({"before-upgrade-*", "taken-back-*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile list(QDir(folder).filePath(name + "/issued-since-the-copy.txt"));
        copies << name.section('-', 0, 2) + ": " + (list.open(QIODevice::ReadOnly) ? QString::fromUtf8(list.read(12)) : "");
    }
    return copies;
}

// The release before's rule for its copy: the folder's newest folder named
// "before-upgrade-*" (by the date after its version); at each start and
// close it writes that copy's issued-since-the-copy.txt anew, as what the
// copy lacks of the folder.  Applied here as it applies it: the copy it
// finds, its list written so; empty when it finds none.
QString releaseBeforeListsBeside(const QString& folder)
{
    QString newest;
    for (const QString& copy : QDir(folder).entryList({"before-upgrade-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (newest.isEmpty() || copy.section('-', 3) > newest.section('-', 3)) newest = copy;
    if (newest.isEmpty()) return {};
    QFile list(QDir(folder).filePath(newest + "/issued-since-the-copy.txt"));
    list.open(QIODevice::WriteOnly);
    list.write("Stored in the data folder since the copy was taken, and not in the copy.\ndo each again in the "
               "program before\n");
    return newest;
}

} // namespace

// Back, then up again: the version's own tables and indexes, every row on
// that version's columns, sound; up again, every row as before the way back
// (step 0003's pairs of a folder of version 2 naming the rows they named).
TEST(TakeBack, AFolderUpgradedGoesBackWithEveryRowAndUpAgainAsItWas)
{
    for (const int version : kVersions) {
        SCOPED_TRACE(version);
        QTemporaryDir dir;
        const Upgraded u = upgradedWithDocuments(dir.path(), version);
        const QMap<QString, QStringList> kept = testsupport::FolderRows(dir.path(), u.columns);

        const db::embedded::TakenBack done = takeDataFolderBack(dir.path());
        EXPECT_EQ(done.fromVersion, db::embedded::scriptsSchemaVersion());
        EXPECT_EQ(done.toVersion, version);
        EXPECT_FALSE(done.already);
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), version);
        const FolderSchema back = schemaOf(dir.path());
        EXPECT_EQ(text(back.entries), text(u.loaded.entries));
        EXPECT_EQ(back.integrity.toStdString(), "");
        EXPECT_EQ(testsupport::FolderColumns(dir.path()), u.columns);
        const QMap<QString, QStringList> backRows = testsupport::FolderRows(dir.path(), u.columns);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it.key() != "main.server_schema") {  // the version recorded, the copy's
                EXPECT_EQ(text(backRows.value(it.key())), text(it.value())) << it.key().toStdString();
            }

        // A second run finds it done, and says so without changing a byte.
        const QMap<QString, QByteArray> files = testsupport::FolderFiles(dir.path());
        EXPECT_TRUE(takeDataFolderBack(dir.path()).already);
        EXPECT_EQ(testsupport::FolderFiles(dir.path()), files);

        const db::embedded::FolderReady up = db::embedded::prepareDataFolder(dir.path());
        EXPECT_EQ(up.did, db::embedded::FolderStart::Upgraded);
        const QMap<QString, QStringList> again = testsupport::FolderRows(dir.path());
        EXPECT_EQ(again.keys(), u.rows.keys());
        for (auto it = u.rows.begin(); it != u.rows.end(); ++it)
            EXPECT_EQ(text(again.value(it.key())), text(it.value())) << it.key().toStdString();
    }
}

// Each step's way back on its own, from a folder of the version before it
// brought up by that step alone and given every kind of document: none of
// them is one the program before would misread (step 0003's returns count
// against their item on the receipt as version 2 counts them, step 0006's
// mends are returns version 5 reads as its own, the others are indexes), so
// none is refused, and every row is kept on that version's tables.
TEST(TakeBack, EachStepsWayBackAloneKeepsEveryDocumentTheProgramBeforeReads)
{
    for (int step = 3; step <= db::embedded::scriptsSchemaVersion(); ++step) {
        SCOPED_TRACE(step);
        QTemporaryDir dir;
        testsupport::LoadReleaseFolder(dir.path(), step - 1 < 5 ? 2 : 5);
        if (db::embedded::folderSchemaVersion(dir.path()) < step - 1) db::embedded::upgradeDataFolder(dir.path(), step - 1);
        const FolderSchema loaded = schemaOf(dir.path());
        const QMap<QString, QStringList> columns = testsupport::FolderColumns(dir.path());
        db::embedded::upgradeDataFolder(dir.path(), step);
        store(dir.path(), documentsAt(step));
        const QMap<QString, QStringList> kept = testsupport::FolderRows(dir.path(), columns);

        const QString refused = refusalOf([&] { EXPECT_EQ(takeDataFolderBack(dir.path()).toVersion, step - 1); });
        EXPECT_EQ(refused.toStdString(), "not refused");
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), step - 1);
        EXPECT_EQ(text(schemaOf(dir.path()).entries), text(loaded.entries));
        const QMap<QString, QStringList> back = testsupport::FolderRows(dir.path(), columns);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it.key() != "main.server_schema") {
                EXPECT_EQ(text(back.value(it.key())), text(it.value())) << it.key().toStdString();
            }
    }
}

// To version 1: the catalogue as a version-1 folder has it (no version
// recorded, its stamp).  A memo stored since that lowers a line other than
// its item's first would be read against the first by version 1: named and
// refused, every byte as it was; one naming no line is read against the
// first by both.
TEST(TakeBack, ToVersionOneAMemoVersionOneWouldReadAgainstAnotherLineIsRefused)
{
    struct Case {
        const char* name;
        const char* memoLine;  // the line the memo stored since lowers
        bool takenBack;
    };
    for (const Case& c : {Case{"the item's first line", "(SELECT min(LineID) FROM billing..tbCashChargeSlips WHERE "
                                                       "RefNum = 'OR0001199I' AND ItemID = 'PH0002')",
                               true},
                          Case{"another line", "901", false},
                          // Read against the item's first line by this program too.
                          Case{"no line", "NULL", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const Upgraded u = upgradedWithDocuments(
            dir.path(), 1,
            {"INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, NetAmount) "
             "VALUES (901, 'OR0001199I', 'CS-PH-0399', 'PH', 'PH0002', 45, 45)",
             QString("INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, RevenueID, "
                     "ItemID, Quantity, Amount, UserID, ReceiptLine) VALUES ('CM43', 'OR0001199I', '03/12/2026', "
                     "'03/14/2026', 'PH', 'PH0002', -1, -45, '1001', %1)")
                 .arg(c.memoLine)});
        const QString refused = refusalOf([&] { takeDataFolderBack(dir.path()); });
        if (c.takenBack) {
            EXPECT_EQ(refused.toStdString(), "not refused");
            EXPECT_EQ(text(schemaOf(dir.path()).entries), text(u.loaded.entries));
            EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), 0);
            QFile stamp(QDir(dir.path()).filePath("server.stamp"));
            EXPECT_TRUE(stamp.open(QIODevice::ReadOnly));
            EXPECT_EQ(stamp.readAll(), db::embedded::versionOneStamp());
        } else {
            EXPECT_TRUE(refused.contains("credit memo CM43 on OR0001199I (PH0002) lowers line 901")) << refused.toStdString();
            EXPECT_TRUE(refused.contains("Every file was left as it was.")) << refused.toStdString();
            EXPECT_TRUE(refused.contains("Keep using this program on the folder")) << refused.toStdString();
            EXPECT_EQ(testsupport::FolderFiles(dir.path()), u.files);
        }
    }
}

// Each refusal before a byte changes says why and what to do next: the
// way back run again where that is the way on, the copy's last resort only
// for a folder that cannot be taken back, never the way back that refused.
TEST(TakeBack, EveryRefusalSaysWhyAndLeavesEveryByteAsItWas)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>(const QString& folder)> make;  // what it holds while the way back runs
        const char* said;
        const char* next = "then run cashier --way-back again.";
    };
    const auto none = std::shared_ptr<void>();
    const Case cases[] = {
        {"no copy",
         [&](const QString& folder) {
             for (const QString& copy : QDir(folder).entryList({"before-upgrade-*"}, QDir::Dirs))
                 QDir(QDir(folder).filePath(copy)).removeRecursively();
             return none;
         },
         "it holds no copy of an upgrade", "there is no version before to go back to. Nothing in it was changed."},
        {"a copy of a newer version",
         [&](const QString& folder) {
             QDir(folder).mkdir(
                 QString("before-upgrade-%1-20990101-000000-000").arg(db::embedded::scriptsSchemaVersion() + 1));
             return none;
         },
         "the copy is of a newer version than the folder", "Open it with the program of its version."},
        {"another program on the folder",
         [&](const QString& folder) {
             return std::shared_ptr<void>(db::Connection::Open(db::ConnectionString::embedded(folder)));
         },
         "another program is on the folder"},
        {"a program of a release before holding billing.db open",
         [&](const QString& folder) { return std::shared_ptr<void>(holdingOpen(folder + "/billing.db")); },
         "sleep (process ", "Close it (and every program on the folder on other computers), then run cashier "
                           "--way-back again."},
        {"another program starting on it",
         [&](const QString& folder) {
             auto lock = std::make_shared<QLockFile>(QDir(folder).filePath("server.lock"));
             lock->lock();
             db::embedded::setFolderStartWaiting([](const QString&) { return false; });
             return std::shared_ptr<void>(lock.get(), [lock](void*) { db::embedded::setFolderStartWaiting({}); });
         },
         "another program is starting on it"},
        {"a file cut short",
         [&](const QString& folder) {
             QFile f(QDir(folder).filePath("inventory.db"));
             f.resize(f.size() - 4096);
             return none;
         },
         "its file inventory.db is damaged or unreadable"},
        {"a damaged page",
         [&](const QString& folder) {
             QFile f(QDir(folder).filePath("billing.db"));
             f.open(QIODevice::ReadWrite);
             f.seek(f.size() - 4096 + 8);
             f.write(QByteArray(64, '\x7f'));
             return none;
         },
         "its file billing.db is damaged"},
        // The folder sound, its copy not: the way on is the copy put back.
        {"a copy that cannot be read",
         [&](const QString& folder) {
             QFile f(db::embedded::newestCopy(folder) + "/billing.db");
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(8192, 'x'));
             return none;
         },
         "The folder itself is sound, and this program keeps working on it. To take it back all the same, put the "
         "copy back from a backup of the folder made since the upgrade (one holding the copy whole)"},
        {"a file that may not be written",
         [&](const QString& folder) {
             return std::shared_ptr<void>(std::make_shared<testsupport::UnwritableFiles>(folder, QStringList{"billing.db"}));
         },
         "its file billing.db cannot be opened for writing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        upgradedWithDocuments(dir.path(), 5);
        const std::shared_ptr<void> held = c.make(dir.path());
        const QMap<QString, QByteArray> files = testsupport::FolderFiles(dir.path());
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString refused = refusalOf([&] { takeDataFolderBack(dir.path()); });
        EXPECT_TRUE(refused.contains(c.said)) << refused.toStdString();
        EXPECT_TRUE(refused.contains("Nothing in") || refused.contains("Every file was left as it was"))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(c.next)) << refused.toStdString();
        EXPECT_FALSE(refused.contains("start the program again")) << refused.toStdString();
        EXPECT_FALSE(refused.contains("To go back to the program before")) << refused.toStdString();
        if (refused.contains("damaged")) {
            EXPECT_TRUE(refused.contains("Only for a folder too damaged to be taken back, put its copy back instead"))
                << refused.toStdString();
        }
        EXPECT_EQ(testsupport::FolderFiles(dir.path()), files);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    }
}

// A real full disk (a small file system of the test's own): met at the
// start lock, or too little room for the journals, refused before a file
// is touched and naming the room it needs; with that room, taken back.
TEST(TakeBack, AFullDiskIsRefusedBeforeAByteChangesNamingTheRoomItNeeds)
{
    QTemporaryDir dir;
    upgradedWithDocuments(dir.path(), 5);
    const QString full = R"(^refused The data folder .+ cannot be used: the disk holding it is full \(its start lock )"
                         R"(server\.lock cannot be written\)\. Make room on the disk, then run cashier --way-back again\. )"
                         R"(Nothing in the folder was changed\.\nfiles kept$)";
    const QString tooLittle =
        R"(^refused The data folder .+ cannot be taken back from schema version \d+ to 5: the disk holding it has too )"
        R"(little room\. Nothing in the folder was changed\. The way back needs (\d+) MB free for the journals and )"
        R"(what its steps make again, and the disk has (\d+) MB free\. .+\nfiles kept$)";
    int needsMb = 0;
    for (const auto& [freeKb, says] : {std::pair{0, full}, std::pair{64, tooLittle}}) {
        SCOPED_TRACE(freeKb);
        const QString said = testsupport::StartProgramOnAFullDisk(dir.path(), freeKb, true);
        if (said.isEmpty()) GTEST_SKIP() << "no mount namespace here for a disk of the test's own";
        const QRegularExpressionMatch m = QRegularExpression(says, QRegularExpression::DotMatchesEverythingOption).match(said);
        EXPECT_TRUE(m.hasMatch()) << said.toStdString();
        if (m.lastCapturedIndex() >= 2) {
            needsMb = m.captured(1).toInt();
            EXPECT_LT(m.captured(2).toInt(), needsMb);
        }
    }
    ASSERT_GT(needsMb, 0);
    EXPECT_EQ(testsupport::StartProgramOnAFullDisk(dir.path(), needsMb * 1024 + 64, true), "taken back\nfiles changed");
}

// A way back killed (kill -9) at each file it opens or deletes: the next
// run finds the folder as it was or wholly taken back, and ends taken back
// with every row.
TEST(TakeBack, AKillAtAnyMomentLeavesTheFolderAsItWasOrWhollyTakenBack)
{
    struct Case {
        const char* variable;
        const char* pattern;
    };
    const Case cases[] = {
        {"CASHIER_KILL_AT_OPEN", "inventory\\.db-journal$"},
        {"CASHIER_KILL_AT_OPEN", "billing\\.db-journal$"},
        {"CASHIER_KILL_AT_OPEN", "catalogue\\.db-mj"},
        {"CASHIER_KILL_AT_DELETE", "catalogue\\.db-mj"},
        {"CASHIER_KILL_AT_DELETE", "billing\\.db-journal$"},
        {"CASHIER_KILL_AT_DELETE", "catalogue\\.db-journal$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " " + c.pattern);
        QTemporaryDir dir;
        const Upgraded u = upgradedWithDocuments(dir.path(), 5);
        const QMap<QString, QStringList> kept = testsupport::FolderRows(dir.path(), u.columns);
        ASSERT_TRUE(wayBackKilled(dir.path(), c.variable, c.pattern));

        // Which of the two it is, told by the folder alone once its journals
        // are rolled back: the version it records and its rows.
        // The next run says which of the two the stop left, once.
        const db::embedded::TakenBack next = takeDataFolderBack(dir.path());
        if (next.already) {
            EXPECT_EQ(next.toVersion, 5);
            EXPECT_TRUE(next.stopped.contains("was stopped after it had taken the folder back to schema version 5"))
                << next.stopped.toStdString();
        } else {
            EXPECT_EQ(next.fromVersion, db::embedded::scriptsSchemaVersion());
            EXPECT_TRUE(next.stopped.contains(QString("was stopped before it ended: what it had begun was rolled back, "
                                                      "and the folder is as it was before it, at schema version %1.")
                                                  .arg(db::embedded::scriptsSchemaVersion())))
                << next.stopped.toStdString();
        }
        EXPECT_TRUE(db::embedded::takenBackText(dir.path(), next).startsWith(next.stopped));
        EXPECT_EQ(takeDataFolderBack(dir.path()).stopped.toStdString(), "");
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), 5);
        // The copy retired once, with its note, whichever the stop left.
        EXPECT_EQ(copiesOf(dir.path()), QStringList({"taken-back-5: Taken back: "}));
        EXPECT_EQ(text(schemaOf(dir.path()).entries), text(u.loaded.entries));
        const QMap<QString, QStringList> rows = testsupport::FolderRows(dir.path(), u.columns);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it.key() != "main.server_schema") {
                EXPECT_EQ(text(rows.value(it.key())), text(it.value())) << it.key().toStdString();
            }
        EXPECT_EQ(schemaOf(dir.path()).integrity.toStdString(), "");
    }
}

// A start after a way back that was killed says once what the kill left:
// rolled back (the folder as it was, current, its copy under its own name
// again where the kill came after the copy was retired), or taken back (the
// folder at the copy's version, which the start then upgrades again, the
// copy it was taken back to retired with its note beside the new one, so
// that no list names what the folder holds).
TEST(TakeBack, AStartAfterAKilledWayBackSaysOnceWhatItLeft)
{
    struct Case {
        const char* variable;
        const char* pattern;
        db::embedded::FolderStart did;
        const char* said;
        QStringList copies;
    };
    const Case cases[] = {
        {"CASHIER_KILL_AT_OPEN", "billing\\.db-journal$", db::embedded::FolderStart::Current,
         "was stopped before it ended: what it had begun was rolled back", {"before-upgrade-5: "}},
        // At its commit: the copy retired already.
        {"CASHIER_KILL_AT_OPEN", "catalogue\\.db-mj", db::embedded::FolderStart::Current,
         "was stopped before it ended: what it had begun was rolled back", {"before-upgrade-5: "}},
        {"CASHIER_KILL_AT_DELETE", "billing\\.db-journal$", db::embedded::FolderStart::Upgraded,
         "was stopped after it had taken the folder back to schema version 5",
         {"before-upgrade-5: ", "taken-back-5: Taken back: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " " + c.pattern);
        QTemporaryDir dir;
        upgradedWithDocuments(dir.path(), 5);
        ASSERT_TRUE(wayBackKilled(dir.path(), c.variable, c.pattern));

        const db::embedded::FolderReady first = db::embedded::prepareDataFolder(dir.path());
        EXPECT_EQ(first.did, c.did);
        EXPECT_TRUE(first.stoppedWayBack.startsWith("A way back of the data folder")) << first.stoppedWayBack.toStdString();
        EXPECT_TRUE(first.stoppedWayBack.contains(c.said)) << first.stoppedWayBack.toStdString();
        EXPECT_EQ(db::embedded::prepareDataFolder(dir.path()).stoppedWayBack.toStdString(), "");
        EXPECT_EQ(copiesOf(dir.path()), c.copies);
    }
}

// A stopped way back, then a run that refuses for a cause of its own (a way
// back whose copy cannot be read, a start with a wrong file in a file's
// place), then a good run: the stop is told once, by the refusal, ahead of
// its own words.
TEST(TakeBack, AStoppedWayBackIsToldOnceWhateverTheNextRunRefuses)
{
    struct Case {
        const char* name;
        const char* file;  // spoiled for the refused run, then put back
        std::function<QString(const QString& folder)> run;  // the stop told, or the refusal
        const char* refusal;
    };
    const Case cases[] = {
        {"the way back, its copy's billing.db not a database", "copy billing.db",
         [](const QString& folder) { return takeDataFolderBack(folder).stopped; }, "to 5: its copy "},
        {"a start, a wrong file in inventory.db's place", "inventory.db",
         [](const QString& folder) { return db::embedded::prepareDataFolder(folder).stoppedWayBack; },
         "lacks the tables of its database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        upgradedWithDocuments(dir.path(), 5);
        ASSERT_TRUE(wayBackKilled(dir.path(), "CASHIER_KILL_AT_OPEN", "billing\\.db-journal$"));
        const QString spoiled = QString(c.file).startsWith("copy ")
                                    ? db::embedded::newestCopy(dir.path()) + "/" + QString(c.file).mid(5)
                                    : dir.filePath(c.file);
        QFile file(spoiled);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // The copy's file no database at all (the way back reads the copy
        // only once the folder's files were checked); the folder's a sound
        // database file of no tables, which a start's check of the files
        // lets through.
        QFile::remove(spoiled);
        if (QString(c.file).startsWith("copy ")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
            file.close();
        } else {
            sqlite3* empty = nullptr;
            sqlite3_open(spoiled.toUtf8().constData(), &empty);
            sqlite3_exec(empty, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
            sqlite3_close(empty);
        }

        QString told = refusalOf([&] { c.run(dir.path()); });
        EXPECT_TRUE(told.startsWith(QString("A way back of the data folder %1 (cashier --way-back) was stopped before "
                                            "it ended")
                                        .arg(QDir::toNativeSeparators(dir.path()))))
            << told.toStdString();
        EXPECT_TRUE(told.contains(c.refusal)) << told.toStdString();

        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        told.clear();
        EXPECT_EQ(refusalOf([&] { told = c.run(dir.path()); }).toStdString(), "not refused");
        EXPECT_EQ(told.toStdString(), "");
    }
}

// Taken back, the copy is retired: the release before, applying its own
// rule for its copy, finds none of the folder's version to list beside (a
// folder brought through two releases keeps the older copy, of a version
// before the folder's, whose list is its own), so the note stays true; this
// program's refusal of the folder, damaged, points at the note, never at the
// way back that was done, and a second way back finds it done.
TEST(TakeBack, TakenBackTheReleaseBeforeFindsNoCopyOfTheFoldersVersionAndTheNoteStaysTrue)
{
    struct Case {
        const char* name;
        bool throughTwo;  // brought from version 2 to 5 before this program's upgrade
        const char* found;  // the copy the release before lists beside
    };
    for (const Case& c : {Case{"a folder of version 5", false, ""},
                          Case{"a folder brought from version 2 to 5", true, "before-upgrade-2"}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        testsupport::LoadReleaseFolder(dir.path(), c.throughTwo ? 2 : 5);
        if (c.throughTwo) db::embedded::upgradeDataFolder(dir.path(), 5);
        db::embedded::prepareDataFolder(dir.path());
        store(dir.path(), documents());

        const db::embedded::TakenBack done = takeDataFolderBack(dir.path());
        ASSERT_EQ(done.toVersion, 5);
        ASSERT_TRUE(QFileInfo(done.copy).fileName().startsWith("taken-back-5-")) << done.copy.toStdString();
        QFile noteFile(db::embedded::issuedSinceFile(done.copy));
        ASSERT_TRUE(noteFile.open(QIODevice::ReadOnly));
        const QByteArray note = noteFile.readAll();
        noteFile.close();
        EXPECT_TRUE(note.startsWith("Taken back: the data folder ")) << note.toStdString();
        EXPECT_TRUE(note.contains(" on ")) << note.toStdString();
        EXPECT_FALSE(note.contains(" by ")) << note.toStdString();

        const QString found = releaseBeforeListsBeside(dir.path());
        EXPECT_EQ(found.section('-', 0, 2).toStdString(), c.found);
        ASSERT_TRUE(noteFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(noteFile.readAll(), note);
        noteFile.close();

        QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
        const QString refused = refusalOf([&] { db::embedded::prepareDataFolder(dir.path()); });
        EXPECT_TRUE(refused.endsWith(QString(" If there is none, read %1 first: the folder was taken back to its copy "
                                             "%2, which lacks everything stored since it was taken.")
                                         .arg(QDir::toNativeSeparators(db::embedded::issuedSinceFile(done.copy)),
                                              QDir::toNativeSeparators(done.copy))))
            << refused.toStdString();
        EXPECT_FALSE(refused.contains("--way-back")) << refused.toStdString();
        QFile::rename(dir.filePath("station.db.aside"), dir.filePath("station.db"));

        const db::embedded::TakenBack again = takeDataFolderBack(dir.path());
        EXPECT_TRUE(again.already);
        EXPECT_EQ(again.copy, done.copy);
        EXPECT_TRUE(db::embedded::takenBackText(dir.path(), again)
                        .contains("read its note " + QDir::toNativeSeparators(db::embedded::issuedSinceFile(done.copy))));
    }
}

// A copy an earlier program of this release took the folder back to keeps
// its note under its own name, where the release before would write its list
// over it: the next start (or run) retires it, its note kept.
TEST(TakeBack, ACopyAnEarlierProgramTookTheFolderBackToIsRetiredAtTheNextStart)
{
    QTemporaryDir dir;
    upgradedWithDocuments(dir.path(), 5);
    const QString retired = takeDataFolderBack(dir.path()).copy;
    const QString asLeft = dir.filePath(db::embedded::copyNameOf(retired));
    ASSERT_TRUE(QDir().rename(retired, asLeft));
    ASSERT_EQ(copiesOf(dir.path()), QStringList({"before-upgrade-5: Taken back: "}));

    EXPECT_EQ(db::embedded::prepareDataFolder(dir.path()).did, db::embedded::FolderStart::Upgraded);
    EXPECT_EQ(copiesOf(dir.path()), QStringList({"before-upgrade-5: ", "taken-back-5: Taken back: "}));
    EXPECT_TRUE(QFileInfo::exists(retired));
}

// A data folder that may not be written: the way back refuses before a byte
// changes, saying what to do and then to run it again.
TEST(TakeBack, AFolderThatMayNotBeWrittenIsRefusedSayingToRunItAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    upgradedWithDocuments(folder, 5);
    const QMap<QString, QByteArray> files = testsupport::FolderFiles(folder);
    QString refused;
    {
        testsupport::UnwritableFiles unwritable(dir.path(), {"folder"});
        refused = refusalOf([&] { takeDataFolderBack(folder); });
    }
    EXPECT_TRUE(refused.contains("its start lock server.lock cannot be made. Nothing in it was changed.")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("then run cashier --way-back again.")) << refused.toStdString();
    EXPECT_EQ(testsupport::FolderFiles(folder), files);
}

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeAll(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The copy of `folder` whose name begins `prefix` ("before-upgrade-5-").
QString copyNamed(const QString& folder, const QString& prefix)
{
    const QStringList found = QDir(folder).entryList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    return found.size() == 1 ? QDir(folder).filePath(found.first()) : QString();
}

// The release of schema version 7's way back, as it leaves the folder: the
// ways back of the steps from 7 down to its newest "before-upgrade-*" copy's
// version run (this program's, which are the same files), no copy renamed,
// that copy's list left as it last wrote it, a retired copy untouched.
void releaseOfSevenTakesItBack(const QString& folder, const QString& aside)
{
    const QString retired = copyNamed(folder, "taken-back-7-");
    ASSERT_FALSE(retired.isEmpty());
    const QString kept = QDir(aside).filePath(QFileInfo(retired).fileName());
    ASSERT_TRUE(QDir().rename(retired, kept));
    const QString copy = copyNamed(folder, "before-upgrade-5-");
    const QString list = readAll(db::embedded::issuedSinceFile(copy));
    const db::embedded::TakenBack done = takeDataFolderBack(folder);
    ASSERT_EQ(done.toVersion, 5);
    ASSERT_TRUE(QDir().rename(done.copy, copy));
    writeAll(db::embedded::issuedSinceFile(copy), list);
    ASSERT_TRUE(QDir().rename(kept, retired));
}

} // namespace

// A folder brought from version 5 to 7 by the release of version 7, to 8 by
// the release of version 8, taken back to 7 by this program and on to 5 by
// the release of version 7, then up again by this program's start and back
// once more: at each step this program says what the guide says it does.
// Once the release of version 7 took the folder to 5, the copy retired at 7
// is no way back: the way back finds the folder at its copy's version and
// changes nothing, the older copy's list as that release left it; up again,
// every row is kept, and the new copy is the way back.
TEST(TakeBack, AFolderTakenOnBackByTheReleaseBeforeIsNeverTakenBackToTheRetiredCopy)
{
    QTemporaryDir dir, aside;
    const QString folder = dir.path();
    testsupport::LoadReleaseFolder(folder, 5);
    db::embedded::upgradeDataFolder(folder, 7);
    // The release of version 7 lists beside its copy at its starts.
    ASSERT_EQ(releaseBeforeListsBeside(folder).section('-', 0, 2).toStdString(), "before-upgrade-5");
    db::embedded::upgradeDataFolder(folder, 8);
    store(folder, documentsAt(8));
    const QMap<QString, QStringList> columns = testsupport::FolderColumns(folder);
    QMap<QString, QStringList> rows = testsupport::FolderRows(folder, columns);
    rows.remove("main.server_schema");
    const QString guide = readAll(QString(CASHIER_SERVER_DIR) + "/../docs/data-folder.md").remove('`').simplified();

    // 8 to 7, by this program: the copy retired, the program of 7 named by
    // what its About shows.
    const db::embedded::TakenBack toSeven = takeDataFolderBack(folder);
    ASSERT_EQ(toSeven.toVersion, 7);
    ASSERT_TRUE(QFileInfo(toSeven.copy).fileName().startsWith("taken-back-7-")) << toSeven.copy.toStdString();
    const QString toldAtSeven = db::embedded::takenBackText(folder, toSeven);
    EXPECT_TRUE(toldAtSeven.contains(" Start the program of schema version 7 (its Help > About shows Version 1.7.<n>, "
                                     "or Version 1.0.0 for a release made before the Version told the schema) on the "
                                     "folder"))
        << toldAtSeven.toStdString();
    EXPECT_TRUE(guide.contains("The copy it was taken back to is renamed taken-back-7-<date>, so that the release of "
                               "schema version 7 finds the copy its own upgrade took, before-upgrade-5-<date>, as its "
                               "way back."));
    const QString note = readAll(db::embedded::issuedSinceFile(toSeven.copy));
    ASSERT_TRUE(note.startsWith("Taken back: "));

    // 7 to 5, by the release of version 7.
    releaseOfSevenTakesItBack(folder, aside.path());
    const QString five = copyNamed(folder, "before-upgrade-5-");
    const QString listOfFive = readAll(db::embedded::issuedSinceFile(five));
    ASSERT_FALSE(listOfFive.isEmpty());

    // This program's way back: nothing to take back, no byte changed, no
    // copy renamed or rewritten.
    const QMap<QString, QByteArray> files = testsupport::FolderFiles(folder);
    db::embedded::TakenBack atFive;
    EXPECT_EQ(refusalOf([&] { atFive = takeDataFolderBack(folder); }).toStdString(), "not refused");
    EXPECT_TRUE(atFive.already);
    EXPECT_EQ(atFive.toVersion, 5);
    EXPECT_EQ(atFive.copy, five);
    EXPECT_EQ(db::embedded::takenBackText(folder, atFive).toStdString(),
              QString("The data folder %1 is at schema version 5 already, the version of its copy %2: there is "
                      "nothing to take back. Start the program of schema version 5 (its Help > About shows Version "
                      "1.5.<n>, or Version 1.0.0 for a release made before the Version told the schema) on it.")
                  .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(five))
                  .toStdString());
    EXPECT_TRUE(guide.contains("This program's --way-back run on the folder then says it is at schema version 5 "
                               "already, the version of that copy, with nothing to take back, and changes nothing"));
    EXPECT_EQ(testsupport::FolderFiles(folder), files);
    EXPECT_EQ(readAll(db::embedded::issuedSinceFile(five)), listOfFive);
    EXPECT_EQ(readAll(db::embedded::issuedSinceFile(toSeven.copy)), note);

    // Up again: every row, and a new copy that is the way back.
    const db::embedded::FolderReady up = db::embedded::prepareDataFolder(folder);
    EXPECT_EQ(up.did, db::embedded::FolderStart::Upgraded);
    QMap<QString, QStringList> again = testsupport::FolderRows(folder, columns);
    again.remove("main.server_schema");
    for (auto it = rows.begin(); it != rows.end(); ++it)
        EXPECT_EQ(text(again.value(it.key())), text(it.value())) << it.key().toStdString();
    const db::embedded::TakenBack downAgain = takeDataFolderBack(folder);
    EXPECT_EQ(downAgain.toVersion, 5);
    EXPECT_EQ(db::embedded::copyNameOf(downAgain.copy).toStdString(), QFileInfo(up.copy).fileName().toStdString());
    EXPECT_EQ(readAll(db::embedded::issuedSinceFile(toSeven.copy)), note);
}

// The copy put back into the folder (the last resort): the folder is at the
// copy's version, lacking all the copy's list names.  The way back finds
// nothing to take back, and leaves the copy and its list as they are: no
// note saying the folder holds what the list names.
TEST(TakeBack, AFolderWhoseCopyWasPutBackIsNotTakenForOneTakenBack)
{
    QTemporaryDir dir;
    upgradedWithDocuments(dir.path(), 5);
    const QString copy = db::embedded::newestCopy(dir.path());
    const QString list =
        "Stored in the data folder since the copy was taken, and not in the copy.\nreceipt OR0001201I\n";
    writeAll(db::embedded::issuedSinceFile(copy), list);
    for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(file));
    for (const QString& file : QDir(copy).entryList(QDir::Files)) {
        if (file != "issued-since-the-copy.txt") {
            ASSERT_TRUE(QFile::copy(QDir(copy).filePath(file), dir.filePath(file)));
        }
    }

    const db::embedded::TakenBack done = takeDataFolderBack(dir.path());
    EXPECT_TRUE(done.already);
    EXPECT_EQ(done.copy, copy);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(readAll(db::embedded::issuedSinceFile(copy)).toStdString(), list.toStdString());
}

// A program of a release before still on the folder holds its files open
// and takes no lock of this program's: the first start of this program, an
// upgrade, and the way back see it and refuse, naming it, every byte as it
// was; a current folder's start goes on beside it (another cashier's
// program of this release).
TEST(TakeBack, AProgramOfAReleaseBeforeStillOnTheFolderIsSeenAndNamed)
{
    QTemporaryDir dir;
    testsupport::LoadReleaseFolder(dir.path(), 5);
    const auto unchanged = [&](const std::function<void()>& run) {
        const QMap<QString, QByteArray> files = testsupport::FolderFiles(dir.path());
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString refused = refusalOf(run);
        EXPECT_EQ(testsupport::FolderFiles(dir.path()), files);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
        return refused;
    };
    {
        const std::shared_ptr<QProcess> older = holdingOpen(dir.path() + "/catalogue.db");
        const QString pid = QString::number(older->processId());
        EXPECT_EQ(unchanged([&] { db::embedded::prepareDataFolder(dir.path()); }).toStdString(),
                  QString("The data folder %1 cannot be brought up to date for this program now: sleep (process %2) "
                          "has a file of it open (a program of an earlier release still running on the folder, or a "
                          "tool), which would fail on the folder once it is brought up to date. Nothing in it was "
                          "changed. Close it (and every program of an earlier release on the folder on other "
                          "computers, which this program cannot see), then start this program again.")
                      .arg(QDir::toNativeSeparators(dir.path()), pid)
                      .toStdString());
        EXPECT_EQ(db::embedded::folderSchemaVersion(dir.path()), 5);
    }
    ASSERT_EQ(db::embedded::prepareDataFolder(dir.path()).did, db::embedded::FolderStart::Upgraded);
    {
        const std::shared_ptr<QProcess> other = holdingOpen(dir.path() + "/billing.db");
        EXPECT_EQ(db::embedded::prepareDataFolder(dir.path()).did, db::embedded::FolderStart::Current);
        const QString refused = unchanged([&] { takeDataFolderBack(dir.path()); });
        EXPECT_TRUE(refused.startsWith(QString("The data folder %1 cannot be taken back: sleep (process %2) has a file "
                                               "of it open")
                                           .arg(QDir::toNativeSeparators(dir.path()))
                                           .arg(other->processId())))
            << refused.toStdString();
    }
    EXPECT_FALSE(takeDataFolderBack(dir.path()).already);
}

// Every upgrade step has its way back beside it.
TEST(TakeBack, EveryUpgradeStepHasItsWayBack)
{
    const QDir upgrade(QDir(db::embedded::serverScriptsFolder()).filePath("upgrade"));
    for (const QString& step : upgrade.entryList({"*.sql"}, QDir::Files)) {
        if (step.endsWith(".back.sql")) continue;
        EXPECT_TRUE(upgrade.exists(step.chopped(4) + ".back.sql")) << step.toStdString() << " has no way back";
    }
}
