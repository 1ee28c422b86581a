// Ways of taking money back combined on one receipt, each through the
// program's own saves and windows on the demo hospital: nothing is given
// back twice or beyond what a receipt, line or item still holds, whatever
// window gave some of it back before (a refund then a line adjustment, two
// refund windows, a second window left open while the first posts), what is
// given back is open again, an applied temporary receipt is closed to
// reversals, and a package sold below its items gives each item back at its
// share, every department ending at 0.
#include "DayOfReceipts.h"

#include "../corrections/RefundWindow.h"

#include "controls/TextGrid.h"
#include "corrections/frmORDetailedCancellation.h"
#include "payment/TemporaryReceipts.h"
#include "platform/text/Format.h"
#include "services/PrintQString.h"

#include <QTreeWidget>
#include <map>

using namespace reportstest;

namespace {

const QString Refunded = "Refund has been posted and receipt has been updated.";

class StillHeld : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;
    QWidget mainWindow;

    void SetUp() override
    {
        mainWindow.setObjectName("frmMainCashier");
        mainWindow.setProperty("CurrentUserRights", "AS");
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
    }
    void TearDown() override { day.reset(); }

    QString cash(const std::function<void(savetest::FakeScreen&)>& enter)
    {
        day->cashReceipt(enter);
        return day->saved.value(day->saved.size() - 1);
    }
    QString assessmentPaid(const QString& number)
    {
        return cash([number](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
    }

    QString read(const QString& sql) const { return day->read(sql); }
    // The receipt's amount and the sum of its lines.
    QString amounts(const QString& receipt) const
    {
        return read("select m.Amount, (select round(sum(NetAmount), 2) from billing..tbCashChargeSlips l "
                    "where l.RefNum = m.RefNum) from billing..tbCashORMaster m where m.RefNum = '" + receipt + "'");
    }
    QString items(const QString& assessment) const
    {
        return read("select ItemID, Status from billing..tbCashAssessment where RefNum = '" + assessment
                    + "' order by LineID");
    }

    // A refund of the receipt's items picked by item code (each from the
    // list as the window offers it), as the cashier posts it.
    QStringList refund(const QString& receipt, const QStringList& itemCodes, QStringList* offered = nullptr)
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
        for (int i = 0; i < itemCodes.size(); ++i) window.pickHolding(i + 1, itemCodes[i], i == 0 ? offered : nullptr);
        window.save();
        return told.texts();
    }
    // The receipt's items as the refund window's list offers them: code,
    // amount, discount, net.
    QString offered(const QString& receipt) const
    {
        return columns("billing..spCash_SearchReceiptDetails '0','" + receipt + "','0'",
                       {"Item Code", "Amount", "Discount", "Net Amount"});
    }
    // Rows of a procedure's answer, the columns named, each row "a|b|c".
    QString columns(const QString& call, const QStringList& names) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(call);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const QString& name : names) cells << rs.Fields(name).Text();
            rows << cells.join('|');
        }
        return rows.join(' ');
    }

    // The line adjustment window on the receipt: what it lists (description
    // and amount), and, when `tag` is given, the line holding it adjusted.
    QStringList adjust(const QString& receipt, const QString& tag, QStringList* listed = nullptr)
    {
        if (tag.isEmpty()) return AdjustLines(receipt, {}, listed);
        return AdjustLines(receipt, [&](const QTreeWidgetItem& row) { return row.text(3) == tag; }, listed);
    }
};

// Finding 1 and 2: a refund of one exam, then the whole assessment line
// adjusted: the adjustment lists and gives back only the 250.00 left, and
// the other exam is open again; the other way round, the refund window has
// nothing left to offer.
TEST_F(StillHeld, ARefundThenALineAdjustmentGiveBackWhatTheReceiptHeldOnce)
{
    const QString exams = assessmentPaid("AS000101");
    ASSERT_EQ(amounts(exams), "370|370");
    ASSERT_EQ(refund(exams, {"LB002"}), QStringList({Refunded}));
    EXPECT_EQ(items("AS000101"), "LB001|P LB002|");

    QStringList listed;
    EXPECT_EQ(adjust(exams, QString(), &listed), QStringList());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].endsWith("|250")) << listed[0].toStdString();
    const QString line = listed[0].section('|', 0, 0);
    EXPECT_EQ(adjust(exams, line), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(amounts(exams), "0|0");
    EXPECT_EQ(items("AS000101"), "LB001| LB002|");
    EXPECT_EQ(offered(exams), "");

    // The other order, on a second receipt of the same exams.
    const QString again = assessmentPaid("AS000101");
    EXPECT_EQ(adjust(again, line), QStringList({"Are you sure you want to adjust these item(s)?", "OR has been Adjusted."}));
    EXPECT_EQ(items("AS000101"), "LB001| LB002|");
    EXPECT_EQ(offered(again), "");
    EXPECT_EQ(amounts(again), "0|0");
}

// The line adjustment's own bound, inside its transaction: an amount beyond
// what the line holds (a window listing it before the refund) is refused,
// says what is left and stores nothing.
TEST_F(StillHeld, ALineAdjustmentBeyondWhatTheLineHoldsIsRefusedAndSaysWhatIsLeft)
{
    const QString exams = assessmentPaid("AS000101");
    ASSERT_EQ(refund(exams, {"LB002"}), QStringList({Refunded}));
    const QString line = read("select LineID from billing..tbCashChargeSlips where RefNum = '" + exams
                              + "' and TransactionType <> 'REFUND'");
    const QString before = read("select count(*) from billing..tbCashChargeSlips");
    db::ConnectionPtr terminal = day->server.connect();
    try {
        terminal->Execute("billing..sp_Cash_CancelORDetail_Detailed '', '" + exams + "', 'O260001', '', '-370', '1001', "
                          "'', '', '', '', '', '03/12/2026', '', '', '','','', '1', 'AS000101', '" + line + "', '', '', NULL");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("Only 250.00 of line " + line + " of " + exams + " is left to give back."))
            << e.what();
    }
    EXPECT_EQ(read("select count(*) from billing..tbCashChargeSlips"), before);
    EXPECT_EQ(amounts(exams), "250|250");
    EXPECT_EQ(items("AS000101"), "LB001|P LB002|");
}

// Finding 3: a company's lump sum whose doctor's fee was refunded offers the
// fee no more, and the server refuses it named again; the hospital bill is
// still offered and refunded once.
TEST_F(StillHeld, ALineRefundedOnceIsNeitherOfferedNorRefundedAgain)
{
    day->logIn(Cruz);
    const QString lump = cash(DayOfReceipts::companyWithDoctorsFee);
    ASSERT_EQ(amounts(lump), "1300|1300");
    ASSERT_EQ(refund(lump, {"DR015"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "1000|1000");
    EXPECT_EQ(offered(lump), "ROOM|1000|0|1000");
    const QString fee = read("select LineID from billing..tbCashChargeSlips where RefNum = '" + lump
                             + "' and ItemID = 'DR015' and TransactionType <> 'REFUND'");
    db::ConnectionPtr terminal = day->server.connect();
    terminal->BeginTrans();
    try {
        terminal->Execute("BILLING..spCash_RevokePaidItem 'L" + fee + "','" + lump + "'");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("Nothing of item L" + fee + " of " + lump + " is left to give back."))
            << e.what();
    }
    terminal->RollbackTrans();
    ASSERT_EQ(refund(lump, {"ROOM"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "0|0");
    EXPECT_EQ(read("select count(*), sum(Amount) from billing..tbCashRefunds where RefNum = '" + lump + "'"), "2|1300");
}

// Two windows (or terminals) hold the same item in their grids, or the same
// line: the first to post gives it back, the second is refused and stores
// nothing; a refund window whose exam a line adjustment gave back meanwhile
// is refused too.
TEST_F(StillHeld, TwoWindowsGivingBackTheSameItemGiveItBackOnce)
{
    const QString exams = assessmentPaid("AS000101");
    {
        MessageBoxScript told;
        correctionstest::RefundWindow first, second;
        ASSERT_TRUE(first.lookUp(exams));
        ASSERT_TRUE(second.lookUp(exams));
        first.pickHolding(1, "LB002");
        second.pickHolding(1, "LB002");
        second.save();
        first.save();
        ASSERT_EQ(told.texts().size(), 2);
        EXPECT_EQ(told.texts()[0], Refunded);
        EXPECT_TRUE(told.texts()[1].contains("left to give back.")) << told.texts()[1].toStdString();
    }
    EXPECT_EQ(amounts(exams), "250|250");
    EXPECT_EQ(read("select count(*), sum(Amount) from billing..tbCashRefunds where RefNum = '" + exams + "'"), "1|120");

    // A refund window holding the other exam while the line is adjusted.
    MessageBoxScript told;
    correctionstest::RefundWindow late;
    ASSERT_TRUE(late.lookUp(exams));
    late.pickHolding(1, "LB001");
    QStringList listed;
    adjust(exams, QString(), &listed);
    ASSERT_EQ(listed.size(), 1);
    adjust(exams, listed[0].section('|', 0, 0));
    late.save();
    ASSERT_FALSE(told.texts().isEmpty());
    EXPECT_TRUE(told.texts().last().contains("left to give back.")) << told.texts().join(" | ").toStdString();
    EXPECT_EQ(amounts(exams), "0|0");
    // One refund and the adjustment's handback of what was left.
    EXPECT_EQ(read("select Kind, Amount from billing..tbCashRefunds where RefNum = '" + exams + "' order by RefundID"),
              "R|120 A|250");
}

// Finding 4: a temporary receipt applied to an official receipt is closed
// to the refund (which names that receipt), to the line adjustment and to
// the server's own checks; one that had a refund before is applied at what
// it still holds, and its application reverses only that.
TEST_F(StillHeld, AnAppliedTemporaryReceiptIsClosedToReversalsAndAppliedAtWhatItHolds)
{
    day->temporaryReceipt([](temporarysave::FakeTemporaryScreen& s) {
        s.entry.payor = "FE LIM";
        s.entry.paymentCode = "DE - INPATIENT DEPOSIT";
        s.entry.idNum = "2600123";
        s.entry.accountNum = "H000451";
        s.entry.payorHospnum = "H000451";
        for (const auto& [row, reference, amount] :
             {std::tuple{1, "PY", "250.00"}, std::tuple{2, "PY2", "120.00"}})
            s.line(row, {{SlipCol::Reference, reference}, {SlipCol::Code, "DE"}, {SlipCol::Description, "DEPOSIT"},
                         {SlipCol::Net, amount}, {SlipCol::Amount, amount}, {SlipCol::DiscAmount, "0.00"},
                         {SlipCol::AccountCode, "2600123"}});
        DayOfReceipts::pay(s.entry, "370.00", DayOfReceipts::Tender::Cash);
    });
    const QString pr = day->saved.last();
    ASSERT_TRUE(pr.startsWith("PR"));
    ASSERT_EQ(amounts(pr), "370|370");
    QStringList list;
    ASSERT_EQ(refund(pr, {"PY2"}, &list), QStringList({Refunded})) << list.join(" ; ").toStdString();
    ASSERT_EQ(amounts(pr), "250|250");

    // Typed into the TR # box: listed at what it holds.
    controls::TextGrid grid;
    payment::TemporaryReceipts trs(grid, "OR Data Entry");
    trs.Clear();
    const auto added = trs.Add(pr, *day->server.connect());
    ASSERT_EQ(added.outcome, payment::TemporaryReceipts::Outcome::Added);
    EXPECT_EQ(grid.TextMatrix(0, 1), "250");

    // Applied to an official receipt as its save applies it.
    day->server.connect()->Execute("billing..spCash_CancelPR '" + pr + "', '1001', 'OR009999I'");
    EXPECT_EQ(amounts(pr), "250|0");
    EXPECT_EQ(offered(pr), "");

    // Closed: the refund window names the receipt it went to, the line
    // adjustment calls it cancelled, and the server refuses both postings.
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_FALSE(window.lookUp(pr));
        EXPECT_EQ(told.texts(), QStringList({pr + " is already applied to OR009999I."}));
    }
    EXPECT_EQ(adjust(pr, QString()), QStringList({pr + " is already cancelled."}));
    db::ConnectionPtr terminal = day->server.connect();
    for (const QString& call : {"BILLING..spCash_RevokePaidItem '','" + pr + "'",
                                "BILLING..spCash_DeductORMaster '" + pr + "','10.00'"}) {
        try {
            terminal->Execute(call);
            ADD_FAILURE() << call.toStdString();
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString(e.what()).contains(pr + " is already")) << e.what();
        }
    }
    EXPECT_EQ(amounts(pr), "250|0");
}

// Finding 7: on a site that charges a package at its package price, the
// package's items are offered and given back at their shares of the 700.00
// (by their own prices, in cents, the remainder on the last); the
// department reports split the receipt by those shares; with every item
// refunded the receipt, its line and every department stand at 0.
TEST_F(StillHeld, APackageSoldBelowItsItemsGivesEachItemBackAtItsShare)
{
    session::Working().ClientName = "ZEL";
    day->server.connect()->Execute("UPDATE billing..tbCashAssessment SET PackageAmount = 700 WHERE RefNum = 'AS000205'");
    const QString package = assessmentPaid("AS000205");
    ASSERT_EQ(amounts(package), "700|700");
    EXPECT_EQ(offered(package), "LB001|230.26|0|230.26 XR001|414.47|0|414.47 PH0101|55.27|0|55.27");

    // Each department's sum of the receipt, as a report's rows give it.
    const auto split = [&](const QString& call, const char* amount) {
        std::map<QString, double> sums;
        db::Recordset rs = day->server.connect()->OpenRecordset(call);
        for (; !rs.Eof(); rs.MoveNext())
            if (rs.Fields("RefNum").Text() == package)
                sums[rs.Fields("RevenueID").Text()] += rs.Fields(amount).Number();
        QStringList out;
        for (const auto& [revenue, sum] : sums) out << revenue + "|" + text::Format(sum, "0.00");
        return out.join(' ');
    };
    const auto departments = [&] {
        return split("billing..spReport_DepartmentLines '03/12/2026', '03/12/2026', '', ''", "NetAmount");
    };
    const auto daily = [&] { return split("billing..spReport_DailyReceiptLines '03/12/2026', '', ''", "Amount"); };
    EXPECT_EQ(departments(), "LB|230.26 PH|55.27 XR|414.47");
    EXPECT_EQ(daily(), "LB|230.26 PH|55.27 XR|414.47");

    ASSERT_EQ(refund(package, {"PH0101"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(package), "644.73|644.73");
    EXPECT_EQ(departments(), "LB|230.26 PH|0.00 XR|414.47");
    EXPECT_EQ(daily(), "LB|230.26 PH|0.00 XR|414.47");
    EXPECT_EQ(offered(package), "LB001|230.26|0|230.26 XR001|414.47|0|414.47");

    ASSERT_EQ(refund(package, {"LB001", "XR001"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(package), "0|0");
    EXPECT_EQ(departments(), "LB|0.00 PH|0.00 XR|0.00");
    EXPECT_EQ(daily(), "LB|0.00 PH|0.00 XR|0.00");
    EXPECT_EQ(items("AS000205"), "LB001| XR001| PH0101|");
    EXPECT_EQ(offered(package), "");
}

// A credit memo never returns more of an item than the receipt still holds
// after earlier memos and refunds, and what it returned is no more offered.
TEST_F(StillHeld, ACreditMemoBeyondWhatTheReceiptHoldsOfTheItemIsRefused)
{
    day->logIn(Cruz);
    const QString lump = cash(DayOfReceipts::companyWithDoctorsFee);
    const auto memo = [&](const QString& number, const QString& net) {
        day->server.connect()->Execute("Billing..spCash_ProcessCMAdvise 'FP', '" + number + "', 'ACME-01', '', '" + net
                                       + "', '2001', '', '', '', '', '', '03/12/2026', 'O', 'DR015','','MD015', '', "
                                         "'', 0, '','','', 1, '03/12/2026', '2', '" + lump + "', '2001', '2'");
    };
    memo("CM901", "200");
    EXPECT_EQ(offered(lump), "ROOM|1000|0|1000 DR015|100|0|100");
    try {
        memo("CM902", "200");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("Only 100.00 of item DR015 of " + lump + " is left to give back."))
            << e.what();
    }
    EXPECT_EQ(read("select count(*) from billing..tbCashCreditMemo where CMNumber = 'CM902'"), "0");
    ASSERT_EQ(refund(lump, {"DR015"}), QStringList({Refunded}));
    EXPECT_EQ(amounts(lump), "1200|1200");
    try {
        memo("CM903", "1");
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("Nothing of item DR015 of " + lump + " is left to give back."))
            << e.what();
    }
}

} // namespace
