// What the way back from an upgrade is told of the cashier's data: the
// receipts issued, the corrections made and the counters moved since the
// copy, each listed beside the copy with what to do in the program before;
// a start that refuses the folder writes no list; the READMEs say the
// program's own words.
#include "services/WayBackList.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/WayBack.h"
#include "support/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// Receipts issued after the upgrade are not in the copy: the start lists
// them beside the copy with the slips they paid and the counters each
// terminal reached, and the way back names the list.  Nothing issued, no
// list.
TEST_F(WayBackList, TheReceiptsIssuedSinceTheCopyAndTheCountersToSetAreListedBesideIt)
{
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    const QString list = db::embedded::issuedSinceFile(copy);
    EXPECT_EQ(list, copy + "/issued-since-the-copy.txt");
    EXPECT_TRUE(db::embedded::wayBack(copy).contains(QDir::toNativeSeparators(list) + " names it"));
    db::embedded::prepareDataFolder(dir.path());
    EXPECT_FALSE(QFile::exists(list));

    {
        // Two receipts saved by cashier 1001 after the upgrade, as the save stores them.
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->BeginTrans();
        for (const auto& [number, slip] : {std::pair{"OR0001201I", "AS030006"}, std::pair{"OR0001202I", "AS030007"}}) {
            c->Execute(QString("INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, "
                               "PaymentFrom) VALUES ('%1', '03/14/2026 10:02', '03/14/2026', 224, '1001', 'REYES, ANA')")
                           .arg(number));
            c->Execute(QString("INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip) VALUES ('%1', '%2')")
                           .arg(number, slip));
        }
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumber = 1203 WHERE TerminalID = '1001'");
        c->CommitTrans();
    }
    EXPECT_EQ(db::embedded::prepareDataFolder(dir.path()).did, db::embedded::FolderStart::Current);
    const QString text = readText(list);
    EXPECT_TRUE(text.startsWith(QString("Stored in the data folder %1 since the copy %2 was taken, and not in the "
                                        "copy.\n\nReceipts (number, date, cashier, payer, amount, slips paid):\n"
                                        "OR0001201I\t2026-03-14 10:02\t1001\tREYES, ANA\t224.00\tAS030006\n"
                                        "OR0001202I\t2026-03-14 10:02\t1001\tREYES, ANA\t224.00\tAS030007\n")
                                    .arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(copy))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("do not take payment for those slips again")) << text.toStdString();
    // The boxes as "OR Sequence Number" names them; this hospital's window
    // has no box of the (V) series.
    EXPECT_TRUE(text.contains("the numbers this program reached, so that none of the numbers above is issued again:\n"
                              "1001: OR Number 1203, Suffix I; PR Number 301; Manual OR # 801, Suffix I\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("\n2001:")) << text.toStdString();
    EXPECT_FALSE(text.contains("(V)")) << text.toStdString();
}

// Counters moved with no receipt stored since: the list tells the numbers
// to set, and no "numbers above" that it does not hold.  A counter of the
// (V) series, which this hospital's window does not show, is nothing to set.
TEST_F(WayBackList, CountersMovedWithNoReceiptAreListedWithoutANumberAbove)
{
    QTemporaryDir dir;
    const QString copy = upgradedCopy(dir.path());
    const QString list = db::embedded::issuedSinceFile(copy);
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET ORNumberV = 77 WHERE TerminalID = '1001'");
    }
    db::embedded::prepareDataFolder(dir.path());
    EXPECT_FALSE(QFile::exists(list));
    {
        auto c = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
        c->Execute("UPDATE billing..tbCashReceiptTerminal SET PRNumber = 350 WHERE TerminalID = '2001'");
    }
    db::embedded::prepareDataFolder(dir.path());
    const QString text = readText(list);
    EXPECT_TRUE(text.contains("in \"OR Sequence Number\", the numbers this program reached:\n2001: OR Number "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("; PR Number 350; ")) << text.toStdString();
    EXPECT_FALSE(text.contains("above")) << text.toStdString();
    EXPECT_FALSE(text.contains("\n1001:")) << text.toStdString();
}

// Each kind of correction made after the upgrade is one the copy lacks: the
// list names it, with what to do in the program before, and names nothing
// else.  Made by the postings' own procedures where a window calls one, else
// stored as the posting stores it.
TEST_F(WayBackList, EveryCorrectionSinceTheCopyIsListedWithWhatToDoAgain)
{
    struct Case {
        const char* name;
        QStringList statements;
        QStringList listed; // each correction: what was done, a tab, what to do
    };
    const QString issuedSince = "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, UserID, "
                                "PaymentFrom) VALUES ('OR0001201I', '03/14/2026 10:02', '03/14/2026', 224, '1001', "
                                "'REYES, ANA')";
    const Case cases[] = {
        {"a receipt cancelled",
         {"billing..spCash_CancelORHeader 'OR0001185I', '1001'"},
         {"OR0001185I cancelled (415.00, by 1001)\tcancel OR0001185I again in \"OR Cancellation\" with Cancel OR"}},
        {"a receipt adjusted whole",
         {"billing..spCash_AdjustORHeader 'OR0001186I', '2001'"},
         {"OR0001186I adjusted whole (387.50, by 2001)\tadjust OR0001186I again in \"OR Cancellation\" with Adjust"}},
        {"a card transaction cancelled",
         {"billing..spCash_CardCancelHeader 'CC000101', '0'"},
         {"the card transaction of CC000101 cancelled (VISA, 340.00)\tcancel the card transaction of CC000101 "
          "again in \"Card Transaction Maintenance\""}},
        {"a line adjusted",
         {"INSERT INTO billing..tbCashChargeSlips (LineID, RefNum, ChargeSlip, RevenueID, ItemID, Amount, NetAmount, "
          "FromCharge, TransactionType) VALUES (900, 'OR0001185I', 'CS-LB-0312', 'LB', 'LB001', -250, -250, '21', "
          "'ADJUSTMENT')",
          "INSERT INTO billing..tbCashRefunds (RefNum, Amount, UserID, RefundDate, Kind, LineID) VALUES "
          "('OR0001185I', 250, '1001', '03/14/2026 11:00', 'A', 900)"},
         {"a line of OR0001185I (CS-LB-0312 LB001) adjusted, 250.00 handed back, by 1001\tadjust the same line of "
          "OR0001185I again in \"OR Detailed Cancellation\" (Individual Adjustment)"}},
        {"items refunded",
         {"INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, LineID) VALUES ('OR0001199I', 'L13', 13)",
          "INSERT INTO billing..tbCashRefundItems (RefNum, AssessID, LineID) VALUES ('OR0001199I', 'L14', 14)",
          "billing..spCash_DeductORMaster 'OR0001199I', '295'"},
         {"items of OR0001199I (PH0002, LB001) refunded, 295.00 handed back, by 1001\trefund the same items of "
          "OR0001199I again in \"Receipt Adjustment\" (Per Item Adjustment)"}},
        {"a credit memo",
         {"INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, RevenueID, ItemID, "
          "Quantity, Amount, UserID) VALUES ('CM42', 'OR0001199I', '03/12/2026', '03/14/2026', 'PH', 'PH0002', -1, "
          "-45, '1001')"},
         {"credit memo CM42 on OR0001199I (PH0002 x 1; 45.00, by 1001)\tmake the memo of the same items on "
          "OR0001199I again in \"Credit Memo\""}},
        {"a doctor's voucher made",
         {"INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, NetAmount, IssuedDate) VALUES "
          "('RF00000003', 'D001', '260001', 1785, '03/14/2026')"},
         {"doctor's refund voucher RF00000003 made (D001 260001, 1785.00)\tprocess the same fee again in "
          "\"Doctors Refund Transactions\""}},
        {"a doctor's voucher made and recalled",
         {"INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, NetAmount, IssuedDate, Status) "
          "VALUES ('RF00000003', 'D001', '260001', 1785, '03/14/2026', 'R')"},
         {"doctor's refund voucher RF00000003 made and recalled (D001 260001, 1785.00)\tnothing: its fee is pending "
          "in the copy too"}},
        {"a doctor's voucher of the copy recalled",
         {"billing..spCash_RecallVoucherNo 'RF00000002', 'RF00000002'"},
         {"doctor's refund voucher RF00000002 recalled (D002 260002, 4500.00)\trecall RF00000002 again in "
          "\"Recall Voucher Number\""}},
        {"a receipt issued since and cancelled",
         {issuedSince, "billing..spCash_CancelORHeader 'OR0001201I', '1001'"},
         {"OR0001201I cancelled (224.00, by 1001)\tnothing: the copy does not hold OR0001201I, stored since"}},
        {"a correction and a receipt issued since, in the order made",
         {"billing..spCash_CancelORHeader 'OR0001185I', '1001'", issuedSince,
          "INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, NetAmount, IssuedDate) VALUES "
          "('RF00000003', 'D001', '260001', 1785, '01/02/2026')"},
         {"doctor's refund voucher RF00000003 made (D001 260001, 1785.00)\tprocess the same fee again in "
          "\"Doctors Refund Transactions\"",
          "OR0001185I cancelled (415.00, by 1001)\tcancel OR0001185I again in \"OR Cancellation\" with Cancel OR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString copy = upgradedCopy(dir.path());
        {
            auto connection = db::Connection::Open(db::ConnectionString::embedded(dir.path()));
            for (const QString& sql : c.statements) connection->Execute(sql);
        }
        db::embedded::prepareDataFolder(dir.path());
        const QString text = readText(db::embedded::issuedSinceFile(copy));
        const QString heading = "\nCorrections, oldest first (when, what was done, what to do in the program before):\n";
        const qsizetype from = text.indexOf(heading);
        ASSERT_GE(from, 0) << text.toStdString();
        QStringList listed;
        for (const QString& line :
             text.mid(from + heading.size()).section("\n\n", 0, 0).split('\n', Qt::SkipEmptyParts))
            listed << line.section('\t', 1);
        EXPECT_EQ(listed.join('\n').toStdString(), c.listed.join('\n').toStdString());
        EXPECT_TRUE(text.contains("make each again in the program before, in this order")) << text.toStdString();
    }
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
    const QString behind = QDir::toNativeSeparators(list)
                           + " does not name all that the copy lacks: once the folder opens again, start this program "
                             "on it and close it before going back.";

    // Nothing stored since: no list, and nothing said of one.
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    const QString nothingSince = refusal();
    EXPECT_TRUE(nothingSince.endsWith("close it once more before going back.")) << nothingSince.toStdString();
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
    ASSERT_TRUE(written.contains("OR0001185I cancelled")) << written.toStdString();
    QFile::rename(dir.filePath("station.db"), dir.filePath("station.db.aside"));
    const QString current = refusal();
    EXPECT_FALSE(current.contains(QDir::toNativeSeparators(list) + " does not")) << current.toStdString();
    EXPECT_EQ(readText(list), written);
}

// The READMEs say the way back in the program's own words.
TEST_F(WayBackList, TheReadmesSayTheProgramsOwnWords)
{
    const QString words = db::embedded::wayBack("before-upgrade-<version>-<date>");
    const auto plain = [](QString text) { return text.remove('`').simplified(); };
    for (const QString& readme : {QString(CASHIER_SERVER_DIR) + "/../README.md", QString(CASHIER_SERVER_DIR) + "/README.md"}) {
        SCOPED_TRACE(readme.toStdString());
        EXPECT_TRUE(plain(readText(readme)).contains(plain(words)));
    }
}
