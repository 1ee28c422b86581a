// What the way back from an upgrade is told of the cashier's data: every
// document stored and the counters moved since the copy, each listed beside
// the copy in the order made with what to do in the program before;
// a start that refuses the folder writes no list; the READMEs say the
// program's own words.
#include "services/WayBackList.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/TakeBack.h"
#include "platform/db/embedded/WayBack.h"
#include "support/DataFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <iterator>
#include <gtest/gtest.h>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A folder of the release before, upgraded in place: the copy its upgrade took.
QString upgradedCopy(const QString& folder)
{
    testsupport::LoadVersionOneFolder(folder);
    return db::embedded::prepareDataFolder(folder).copy;
}

// The cashier's knowledge given to the way back, as the program gives it at start-up.
class WayBackList : public ::testing::Test {
protected:
    void SetUp() override { services::registerWayBackList(); }
};

} // namespace

// The list of a folder as the start wrote it: its lines of what was done
// since (when, what was done, what to do), and its lines of numbers to set.
struct Listed {
    QString text;
    QStringList done, numbers;
};

Listed listOf(const QString& copy)
{
    Listed listed;
    listed.text = readText(db::embedded::issuedSinceFile(copy));
    const auto section = [&](const QString& heading) {
        const qsizetype from = listed.text.indexOf(heading);
        return from < 0 ? QStringList()
                        : listed.text.mid(from + heading.size()).section("\n\n", 0, 0).split('\n', Qt::SkipEmptyParts);
    };
    listed.done = section("in the order made (when, what was done, what to do in the program before):\n");
    listed.numbers = section("so that none is issued twice:\n");
    return listed;
}

// Nothing stored since the upgrade: no list.  Counters moved and nothing
// else: the numbers to set alone, each box as "OR Sequence Number" names it
// (the (V) series' where it moved).
TEST_F(WayBackList, WithNothingStoredThereIsNoListAndMovedCountersAreListedAlone)
{
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    const QString list = db::embedded::issuedSinceFile(copy);
    EXPECT_EQ(list, copy + "/issued-since-the-copy.txt");
    EXPECT_TRUE(db::embedded::wayBack(copy).contains(QDir::toNativeSeparators(list) + " names it"));
    // The way back in place first, to the program before named by the
    // copy's version as its About shows it, as typed at a terminal (a
    // folder's name with a space quoted).
    const QString typed = dir.path().contains(' ') ? "'" + QDir::toNativeSeparators(dir.path()) + "'"
                                                    : QDir::toNativeSeparators(dir.path());
    EXPECT_TRUE(db::embedded::wayBack(copy).startsWith(
        "To go back to the program before, the program of schema version 1 (its Help > About shows Version 1.1.<n>, "
        "or Version 1.0.0 for a release made before the Version told the schema): close every program on the data "
        "folder, then run cashier --way-back --data "
        + typed + " (scripts/run takes the same arguments)"))
        << db::embedded::wayBack(copy).toStdString();
    db::embedded::prepareDataFolder(dir.path());
    EXPECT_FALSE(QFile::exists(list));

    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumberV = 77 WHERE TerminalID = '2001'");
    }
    db::embedded::prepareDataFolder(dir.path());
    const Listed listed = listOf(copy);
    EXPECT_TRUE(listed.text.startsWith(QString("Stored in the data folder %1 since the copy %2 was taken, and not in "
                                               "the copy.\n")
                                           .arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(copy))))
        << listed.text.toStdString();
    EXPECT_TRUE(listed.done.isEmpty()) << listed.text.toStdString();
    EXPECT_EQ(listed.numbers.join('\n').toStdString(),
              "2001, in \"OR Sequence Number\": OR Number (NV) 2401, Suffix I; OR Number (V) 77; PR Number 501; "
              "Manual OR # 901, Suffix I");
}

// One document of each kind stored after the upgrade, as its posting
// stores it (by the postings' own procedures where a window calls one), at
// moments a second or more apart: the list names each by the window and
// button that made it, in the order made to the second (not by the minute,
// nor by a memo's or voucher's date), with the collection date to log in
// with, names and gross fees as the windows show them, and the numbers to
// set.  What the folder keeps no moment of is said so, placed after what it
// is known to follow.
TEST_F(WayBackList, EveryKindStoredSinceIsListedByItsButtonInTheOrderMade)
{
    struct Case {
        const char* at; // the server's clock as it was stored
        QStringList statements;
        const char* when; // the list's first column
        QStringList listed; // what its line holds
    };
    const Case cases[] = {
        // Kept with no moment: listed first, each said so.
        {"22:49:00", {"billing..spCash_UpdateORMaster 'OR0001187I', '0001300', '2'"}, "time not kept",
         {"the information of receipt OR0001187I updated: Principal OR 0001300 (was 0001200), Batch 2 (was 1)\tin "
          "\"Receipt Info Update\" give OR0001187I the same and click Save Changes"}},
        {"22:49:30", {"billing..spCash_RecallVoucherNo 'RF00000002', 'RF00000002'"}, "time not kept",
         {"doctor's refund voucher RF00000002 recalled (DR. LIM, ANGELA, Prof. Fee 5,000.00)\trecall RF00000002 again "
          "in \"Doctors Refund Transactions\" (File, \"Recall Voucher Number\")"}},
        {"22:50:05",
         {"INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, PaymentFrom, Status) "
          "VALUES ('OR0001201I', GETDATE(), '03/14/2026', 224, '1001', 'REYES, ANA', '')",
          "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip) VALUES ('OR0001201I', 'AS030006')",
          "UPDATE billing..tbCashReceiptTerminal SET ORNumber = 1202 WHERE TerminalID = '1001'"},
         "2026-03-14 22:50:05",
         {"official receipt OR0001201I saved with SAVE (F2) in \"Cash Transactions\" by 1001: REYES, ANA, 224.00, "
          "slips AS030006\tlog in as 1001 with collection date 03/14/2026, then set OR Number 1201, Suffix I in \"OR "
          "Sequence Number\", and save OR0001201I again in \"Cash Transactions\" with SAVE (F2)"}},
        {"22:52:00",
         {"billing..spCash_CancelAssessReceipt 'OR0001185I'", "billing..spCash_AdjustORHeader 'OR0001185I', '2001'"},
         "2026-03-14 22:52:00",
         {"OR0001185I adjusted with Adjust in \"OR Cancellation\" (415.00, by 2001)\tlog in as 2001 with collection "
          "date 03/12/2026, then adjust OR0001185I again in \"OR Cancellation\" with Adjust"}},
        // A Correction leaves the slips the receipt paid paid: not an Adjust.
        {"22:53:00", {"billing..spCash_AdjustORHeader 'OR0001186I', '2001'"}, "2026-03-14 22:53:00",
         {"OR0001186I corrected with Correction in \"OR Cancellation\" (387.50, by 2001), its slips AS000313, AS000314 "
          "left paid\tlog in as 2001 with collection date 03/12/2026, then correct OR0001186I again in \"OR "
          "Cancellation\" with Correction, not Adjust (Adjust would open AS000313, AS000314 for payment again)"}},
        {"22:54:00", {"billing..spCash_CardCancelHeader 'CC000101', '0'"}, "2026-03-14 22:54:00",
         {"card transaction CC000101 cancelled with Cancel in \"Card Transaction Maintenance\" (VISA, 340.00)\tcancel "
          "card transaction CC000101 again in \"Card Transaction Maintenance\" with Cancel"}},
        // An adjusted card transaction is not a cancelled one.
        {"22:55:30",
         {"INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, Status) VALUES "
          "('CC000103', 'VISA', '03/14/2026', 120, '1001', '')",
          "billing..spCash_CardCancelHeader 'CC000103', '1'"},
         "2026-03-14 22:55:30",
         {"card transaction CC000103 adjusted with Adjust in \"Card Transaction Maintenance\" (VISA, 120.00)\tadjust "
          "card transaction CC000103 again in \"Card Transaction Maintenance\" with Adjust"}},
        // A per-item refund is refused on any collection date but its receipt's.
        {"22:56:00",
         {"INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, LineID, RefundDate) VALUES ('OR0001199I', 'L13', "
          "13, GETDATE())",
          "INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, LineID, RefundDate) VALUES ('OR0001199I', 'L14', "
          "14, GETDATE())",
          "billing..spCash_DeductORMaster 'OR0001199I', '295'"},
         "2026-03-14 22:56:00",
         {"items of OR0001199I (PH0002 AMOXICILLIN 500MG, LB001 COMPLETE BLOOD COUNT) refunded with Save Changes in "
          "\"Receipt Adjustment\", 295.00 handed back, by 1001\tlog in as 1001 with collection date 03/12/2026, then "
          "in \"Receipt Adjustment\" (Per Item Adjustment) remove the same items of OR0001199I and click Save Changes"}},
        // A memo's moment is its stock card row's, not its date; one of no
        // goods keeps none.
        {"22:57:00",
         {"INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, ItemID, Description, "
          "Quantity, Amount, UserID) VALUES ('CM42', 'OR0001197I', '03/10/2026', '03/12/2026', 'PH0002', "
          "'AMOXICILLIN 500MG', -1, -45, '1001')",
          "INSERT INTO INVENTORY..tbStockCard (ItemID, TransDate, RefNum, Quantity, PostedBy) VALUES ('PH0002', "
          "GETDATE(), 'CM42', -1, 'spCash_ProcessCMAdvise')"},
         "2026-03-14 22:57:00",
         {"credit memo CM42 on OR0001197I (PH0002 AMOXICILLIN 500MG x 1; 45.00, by 1001) processed in \"Credit "
          "Memo\"\tlog in as 1001 with collection date 03/12/2026, then in \"Credit Memo\" process the same items of "
          "OR0001197I again"}},
        {"22:58:00",
         {"INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, ItemID, Description, "
          "Quantity, Amount, UserID) VALUES ('CM43', 'OR0001197I', '03/10/2026', '03/12/2026', 'LB001', 'CBC', -1, "
          "-50, '1001')"},
         "time not kept, after 2026-03-14 22:57:00", {"credit memo CM43 on OR0001197I (LB001 CBC x 1; 50.00, by 1001)"}},
        {"22:59:00",
         {"billing..spCash_SaveOPDTrans_Slip 'LB', 'OR000000', '', '1', 'D', '', '-100', '1001', '03/14/2026', '', "
          "'0', '', 'M', '', 'N', 0"},
         "2026-03-14 22:59:00",
         {"a miscellaneous cancellation of LB LABORATORY, 100.00, saved with Save in \"Miscellaneous Cancellation\", "
          "by 1001\tlog in as 1001 with collection date 03/14/2026, then in \"Miscellaneous Cancellation\" enter Code "
          "LB and Amount 100.00, and click Save"}},
        // A voucher by the doctor's name and the gross fee, issued again
        // under its own number.
        {"22:59:30",
         {"INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, FeeAmount, NetAmount, IssuedDate, "
          "TransDate, ProcessedAt) VALUES ('RF00000003', 'D001', '260001', 3000, 1785, '03/14/2026', '03/11/2026', "
          "GETDATE())",
          "UPDATE billing..tbCashNextVoucher SET NextVoucherNo = 'RF00000003'"},
         "2026-03-14 22:59:30",
         {"doctor's refund voucher RF00000003 made with Save in \"Doctors Refund Transactions\", process date "
          "03/14/2026: DR. REYES, JOSE, patient 260001",
          "fee of 03/11/2026, Prof. Fee 3,000.00\tin \"Doctors Refund Transactions\" set the Last Voucher Number to "
          "RF00000002 (File, \"Upadate Next Voucher Number\"), then tag the fee of DR. REYES, JOSE"}},
        {"22:59:45",
         {"INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, FeeAmount, NetAmount, IssuedDate, "
          "TransDate, ProcessedAt) VALUES ('RF00000004', 'D002', '260002', 5000, 4500, '03/14/2026', '03/11/2026', "
          "GETDATE())",
          "UPDATE billing..tbCashNextVoucher SET NextVoucherNo = 'RF00000004'",
          "billing..spCash_RecallVoucherNo 'RF00000004', 'RF00000004'"},
         "2026-03-14 22:59:45",
         {"doctor's refund voucher RF00000004 made and recalled: DR. LIM, ANGELA",
          "the voucher number to set below keeps RF00000004 from being issued again"}},
        // A line adjusted, then its receipt cancelled in the same minute:
        // listed in that order, as it can be done again.
        {"23:00:19",
         {"INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Particulars, Amount, "
          "NetAmount, FromCharge, TransactionType) VALUES (900, 'OR0000311I', 'CS-LB-0312', 'LB', 'LB001', "
          "'COMPLETE BLOOD COUNT', -250, -250, '21', 'ADJUSTMENT')",
          "INSERT INTO billing..tbCashRefunds (RefNum, Amount, UserID, RefundDate, Kind, CutOffDate, LineID) VALUES "
          "('OR0000311I', 250, '2001', GETDATE(), 'A', '03/14/2026', 900)",
          "UPDATE billing..tbCashORMaster SET Amount = Amount - 250 WHERE RefNum = 'OR0000311I'"},
         "2026-03-14 23:00:19",
         {"a line of OR0000311I (CS-LB-0312 LB001 COMPLETE BLOOD COUNT) adjusted with Adjust tagged items in \"OR "
          "Detailed Cancellation\", 250.00 handed back, by 2001\tlog in as 2001 with collection date 03/14/2026, then "
          "in \"OR Detailed Cancellation\" (Individual Adjustment) tag the same line of OR0000311I"}},
        {"23:00:35", {"billing..spCash_CancelORHeader 'OR0000311I', '2001'"}, "2026-03-14 23:00:35",
         {"OR0000311I cancelled with Cancel OR in \"OR Cancellation\" (570.00, by 2001)\tlog in as 2001 with "
          "collection date 03/12/2026, then cancel OR0000311I again in \"OR Cancellation\" with Cancel OR"}},
    };
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    struct Clock {
        ~Clock() { db::embedded::setServerClock({}); }
    } restored;
    {
        auto connection = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        for (const Case& c : cases) {
            const QDateTime at(QDate(2026, 3, 14), QTime::fromString(c.at, "HH:mm:ss"), QTimeZone::utc());
            db::embedded::setServerClock([at] { return at; });
            for (const QString& sql : c.statements) connection->Execute(sql);
        }
    }
    db::embedded::prepareDataFolder(dir.path());
    const Listed listed = listOf(copy);
    ASSERT_EQ(listed.done.size(), qsizetype(std::size(cases))) << listed.text.toStdString();
    for (qsizetype i = 0; i < listed.done.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.at);
        EXPECT_EQ(listed.done[i].section('\t', 0, 0).toStdString(), c.when);
        for (const QString& part : c.listed)
            EXPECT_TRUE(listed.done[i].contains(part)) << listed.done[i].toStdString() << "\n lacks\n"
                                                       << part.toStdString();
    }
    EXPECT_TRUE(listed.text.contains("do each again in the program before as its line says, in this order"))
        << listed.text.toStdString();
    EXPECT_EQ(listed.numbers.join('\n').toStdString(),
              "1001, in \"OR Sequence Number\": OR Number 1202, Suffix I; PR Number 301; Manual OR # 801, Suffix I\n"
              "in \"Doctors Refund Transactions\" (File, \"Upadate Next Voucher Number\"): Last Voucher Number "
              "RF00000004");
}

// A start that refuses the folder writes nothing, the copy's list included:
// where the list is behind the folder (a receipt stored after it was last
// written, as an abrupt stop leaves it), the refusal says so and what to
// do; where it is not, it says nothing of it.
TEST_F(WayBackList, ARefusalWritesNoListAndSaysWhenTheListIsBehind)
{
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    const QString list = db::embedded::issuedSinceFile(copy);
    const auto refusal = [&] {
        try {
            db::embedded::prepareDataFolder(dir.path());
        } catch (const db::embedded::DataFolderRefused& e) {
            return e.Description();
        }
        return QString("not refused");
    };
    // Nothing listed yet: nothing since the copy's own moment.
    const QString taken = QDateTime::fromString(QFileInfo(copy).fileName().section('-', 3), "yyyyMMdd-HHmmss-zzz")
                              .toString("MM/dd/yyyy HH:mm:ss");
    const QString behind = QDir::toNativeSeparators(list)
                           + QString(" does not name all that the copy lacks: it names nothing stored after %1. "
                                     "Putting the copy back, make again in the program before also every document "
                                     "stored after %1, from its paper receipt or voucher, and set each number past "
                                     "the last one issued on paper.")
                                 .arg(taken);

    // Nothing stored since: no list, and nothing said of one.
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    const QString nothingSince = refusal();
    EXPECT_TRUE(nothingSince.endsWith("close it once more before putting the copy back.")) << nothingSince.toStdString();
    EXPECT_FALSE(QFile::exists(list));
    QFile::rename(dir.filePath("station.db.aside"), dir.filePath("station.db"));

    // A receipt stored, and no start or close since: the refusal leaves the
    // list unwritten and says it is behind.
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("billing..spCash_CancelORHeader 'OR0001185I', '1001'");
    }
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    const QString stale = refusal();
    EXPECT_TRUE(stale.endsWith(" " + behind)) << stale.toStdString();
    EXPECT_FALSE(QFile::exists(list));
    QFile::rename(dir.filePath("station.db.aside"), dir.filePath("station.db"));

    // Started and closed as the words say: the list is current, a later
    // refusal leaves its bytes as they were and says nothing of it.
    db::embedded::noteIssuedSince(dir.path());
    const QString written = readText(list);
    ASSERT_TRUE(written.contains("OR0001185I cancelled with Cancel OR")) << written.toStdString();
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    const QString current = refusal();
    EXPECT_FALSE(current.contains(QDir::toNativeSeparators(list) + " does not")) << current.toStdString();
    EXPECT_EQ(readText(list), written);

    // The same folder copied to another path holds no more and no less: its
    // list, which names the first path, is whole all the same.
    QTemporaryDir elsewhere;
    ASSERT_EQ(QProcess::execute("cp", {"-a", dir.path() + "/.", elsewhere.path()}), 0);
    const auto refusalAt = [](const QString& folder) {
        try {
            db::embedded::prepareDataFolder(folder);
        } catch (const db::embedded::DataFolderRefused& e) {
            return e.Description();
        }
        return QString("not refused");
    };
    const QString copied = refusalAt(elsewhere.path());
    EXPECT_TRUE(copied.contains("before-upgrade-")) << copied.toStdString();
    EXPECT_FALSE(copied.contains("name all that the copy lacks")) << copied.toStdString();
}

// Taken back, the folder holds everything the list named: the list says so
// instead, with no document to make again and no number to set, and sends a
// folder damaged later to a backup, the copy only as what loses everything
// since it was taken.  Neither a start's refusal nor a later way back makes
// it say otherwise.
TEST_F(WayBackList, AfterTheWayBackTheListSaysTheFolderHoldsAllItNamedAndNothingToRedo)
{
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("billing..spCash_CancelORHeader 'OR0001185I', '1001'");
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumber = ORNumber + 1");
    }
    db::embedded::noteIssuedSince(dir.path());
    ASSERT_TRUE(listOf(copy).text.contains("do each again")) << listOf(copy).text.toStdString();

    const db::embedded::TakenBack done = db::embedded::takeDataFolderBack(dir.path());
    ASSERT_FALSE(done.already);
    EXPECT_EQ(done.listNotWritten, QString());
    // Retired under a name no release takes for its copy, the note in its
    // list.
    const QString retired = done.copy;
    EXPECT_EQ(QFileInfo(retired).fileName(), QFileInfo(copy).fileName().replace("before-upgrade-", "taken-back-"));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(QDir(retired).entryList({"*issued*"}, QDir::Files | QDir::Hidden), QStringList({"issued-since-the-copy.txt"}));
    const QString note = listOf(retired).text;
    EXPECT_TRUE(note.startsWith(QString("Taken back: the data folder %1 was taken back to schema version 1, this "
                                        "copy's, on ")
                                    .arg(QDir::toNativeSeparators(dir.path()))))
        << note.toStdString();
    EXPECT_TRUE(note.contains("every document and every number that this copy's list named before is in the folder. Do "
                              "none of them again, and set no number from this copy"))
        << note.toStdString();
    EXPECT_TRUE(note.contains("put its files back from a backup of the folder made after")) << note.toStdString();
    // What the list named before, and what to do with it, is gone.
    for (const char* named : {"OR0001185I", "OR Number 1202", "do each again", "Stored in the data folder"})
        EXPECT_FALSE(note.contains(named)) << named << "\n" << note.toStdString();
    EXPECT_TRUE(db::embedded::takenBackTo(retired));
    EXPECT_TRUE(db::embedded::takeDataFolderBack(dir.path()).already);
    EXPECT_EQ(listOf(retired).text, note);

    // A start of this program refusing the folder, damaged, points to the
    // note, not to the way back that has been done.
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    QString refused;
    try {
        db::embedded::prepareDataFolder(dir.path());
    } catch (const db::embedded::DataFolderRefused& e) {
        refused = e.Description();
    }
    EXPECT_TRUE(refused.endsWith(QString(" If there is none, read %1 first: the folder was taken back to its copy %2, "
                                         "which lacks everything stored since it was taken.")
                                     .arg(QDir::toNativeSeparators(db::embedded::issuedSinceFile(retired)),
                                          QDir::toNativeSeparators(retired))))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains("--way-back")) << refused.toStdString();
    QFile::rename(dir.filePath("station.db.aside"), dir.filePath("station.db"));

    // Upgraded again: a new copy with a list of its own; the note stays.
    const QString again = db::embedded::prepareDataFolder(dir.path()).copy;
    ASSERT_NE(again, copy);
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("billing..spCash_CancelORHeader 'OR0001186I', '1001'");
    }
    db::embedded::noteIssuedSince(dir.path());
    EXPECT_TRUE(listOf(again).text.contains("OR0001186I")) << listOf(again).text.toStdString();
    EXPECT_EQ(listOf(retired).text, note);
}

// The data folder's procedures and the server's README say the way back in the
// program's own words.
TEST_F(WayBackList, TheReadmesSayTheProgramsOwnWords)
{
    const QString words = db::embedded::wayBack("before-upgrade-<version>-<date>");
    const auto plain = [](QString text) { return text.remove('`').simplified(); };
    for (const QString& readme : {QString(CASHIER_SERVER_DIR) + "/../docs/data-folder.md", QString(CASHIER_SERVER_DIR) + "/README.md"}) {
        SCOPED_TRACE(readme.toStdString());
        EXPECT_TRUE(plain(readText(readme)).contains(plain(words)));
    }
}
