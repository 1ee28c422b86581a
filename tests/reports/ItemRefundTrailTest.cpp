// Items refunded one by one from receipts that the cash save stored for
// three assessments of the demo hospital (two laboratory exams; a laboratory
// exam with a pharmacy item, discounted; a package of an exam, an x-ray and
// a pharmacy item paid by a check and a card), followed to what the cashier
// and the auditors see: the refund window lists each item of a receipt,
// refunding one exam opens that exam only, and it is offered no more; the
// receipt's total goes down while its tenders stay what was received, each
// refund a handback of its own; the daily reports show the receipts as
// received and the handbacks as cash handed back, add up per mode of
// payment, list every check and card payment received, and the
// detailed and per-department reports credit each item still paid to its
// own revenue's department, a doctor's fee that a slip or an assessment
// carries to the doctors' fees, as the doctors' report lists it with the tax
// its voucher withholds.
#include "DayOfReceipts.h"
#include "LaunchRecorder.h"
#include "PendingFees.h"
#include "ShownReports.h"

#include "../corrections/RefundWindow.h"

#include "platform/text/Format.h"
#include "selection/SelectionDialogs.h"
#include "services/PrintQString.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableView>

using namespace reportstest;

namespace {

const QString OnTheDay = "m.CutOffDate >= '2026-03-12' and m.CutOffDate < '2026-03-13'";

class ItemRefundTrail : public ::testing::Test
{
protected:
    std::unique_ptr<DayOfReceipts> day;
    MessageBoxScript boxes;
    QString exams, mixed, package;  // the receipts of AS000101, AS000201, AS000205

    void SetUp() override
    {
        selection::ResetSelectionDialogs();
        day = std::make_unique<DayOfReceipts>();
        day->logIn(Santos);
        for (const char* number : {"AS000101", "AS000201"}) {
            day->cashReceipt([number](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
            if (HasFatalFailure()) return;
        }
        day->cashReceipt([](savetest::FakeScreen& s) {
            DayOfReceipts::assessment(s, "AS000205");
            DayOfReceipts::payByCheckAndCard(s.entry, "500.00", "260.00");
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(day->saved.size(), 3);
        exams = day->saved[0];
        mixed = day->saved[1];
        package = day->saved[2];
    }
    void TearDown() override
    {
        closeViewers();
        selection::ResetSelectionDialogs();
        day.reset();
    }

    QString read(const QString& sql) const { return day->read(sql); }
    // The receipt's total and tenders, and whether the tenders add up to
    // what it received: its total and what was handed back of it since.
    QString tenders(const QString& receipt) const
    {
        return read("select Amount, CashAmount, CheckAmount, CardAmount, "
                    "round(Amount + (select isnull(sum(h.Amount), 0) from billing..tbCashRefunds h where h.RefNum = "
                    "m.RefNum) - isnull(CashAmount, 0) - isnull(CheckAmount, 0) - isnull(CardAmount, 0), 2) "
                    "from billing..tbCashORMaster m where RefNum = '" + receipt + "'");
    }
    // The assessment's items: item, status, the receipt holding it paid.
    QString items(const QString& assessment) const
    {
        return read("select ItemID, Status, isnull(ReceiptNum, '') from billing..tbCashAssessment where RefNum = '"
                    + assessment + "' order by LineID");
    }
    // A refund of the receipt's items picked by item code, as the cashier posts it.
    QStringList refund(const QString& receipt, const QStringList& itemCodes, QStringList* offered = nullptr)
    {
        MessageBoxScript told;
        correctionstest::RefundWindow window;
        EXPECT_TRUE(window.lookUp(receipt)) << told.texts().join(" | ").toStdString();
        for (int i = 0; i < itemCodes.size(); ++i) window.pickHolding(i + 1, itemCodes[i], i == 0 ? offered : nullptr);
        window.save();
        return told.texts();
    }

    // A daily report of the whole day for every collector, from its menu item.
    QString run(const QString& item, bool detailed = false, const QString& dialog = "frmReportDateShift",
                const QString& caption = "Daily Collection Report")
    {
        ModalDriver driver;
        driver.on(dialog, [detailed](QWidget& d) {
            if (auto* detail = d.findChild<QCheckBox*>("chkDetail")) detail->setChecked(detailed);
            if (auto* card = d.findChild<QCheckBox*>("chkCard")) card->setChecked(false);
            for (auto* date : d.findChildren<QDateEdit*>())
                if (date->isVisible()) date->setDate(QDate(2026, 3, 12));
            if (auto* all = d.findChild<QRadioButton*>("optReportOption(0)")) all->click();
            if (auto* shifts = d.findChild<QRadioButton*>("optShift(0)")) shifts->click();
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        });
        reports::RunLaunch(launchOf(item));
        EXPECT_TRUE(driver.done());
        const QString text = shown(caption);
        closeViewers();
        return text;
    }
    static double amount(const QString& shown) { return QString(shown).remove(',').toDouble(); }
    QString sum(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        return text::Format(rs.Fields(0).IsNull() ? 0.0 : rs.Fields(0).Number(), "#,##0.00");
    }
    static QStringList linesStarting(const QString& text, const QString& start)
    {
        QStringList out;
        for (const QString& line : text.split('\n'))
            if (line.startsWith(start)) out << line;
        return out;
    }
};

TEST_F(ItemRefundTrail, RefundingOneExamOpensThatExamOnlyAndOffersItNoMore)
{
    EXPECT_EQ(tenders(exams), "370|370|0|0|0");
    EXPECT_EQ(items("AS000101"), "LB001|P|" + exams + " LB002|P|" + exams);

    // The window keeps its headings and hidden columns once a receipt is in.
    {
        correctionstest::RefundWindow window;
        ASSERT_TRUE(window.lookUp(exams));
        // The view's columns are the grid's from column 1 on.
        auto* view = qobject_cast<QTableView*>(window.view());
        ASSERT_NE(view, nullptr);
        QStringList headings;
        for (int c = 1; c <= 5; ++c) headings << view->model()->headerData(c - 1, Qt::Horizontal).toString();
        EXPECT_EQ(headings, QStringList({"Charge Slip", "Description", "Amount", "Discount", "Net Amount"}));
        for (int c = 6; c <= 15; ++c) EXPECT_TRUE(view->isColumnHidden(c - 1)) << c;
        EXPECT_FALSE(view->isColumnHidden(2 - 1));
        EXPECT_GT(view->columnWidth(2 - 1), view->columnWidth(1 - 1));
    }

    // The receipt's list holds each exam; the urinalysis is refunded alone.
    QStringList offered;
    EXPECT_EQ(refund(exams, {"LB002"}, &offered),
              QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(offered.size(), 2);
    QStringList listed;
    db::Recordset rs = day->server.connect()->OpenRecordset("billing..spCash_SearchReceiptDetails '0','" + exams + "','0'");
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (const char* c : {"Charge Slip", "Item Code", "Description", "Revenue", "Quantity", "Net Amount"})
            cells << rs.Fields(c).Text();
        listed << cells.join('|') + (rs.Fields("Assessment Line").Text().isEmpty() ? "|no assessment line" : "");
    }
    // What the receipt still holds: the other exam, each with its own line.
    EXPECT_EQ(listed, QStringList({"AS000101|LB001|COMPLETE BLOOD COUNT|LB|1|250"})) << listed.join(" ; ").toStdString();
    EXPECT_EQ(items("AS000101"), "LB001|P|" + exams + " LB002||");
    EXPECT_EQ(tenders(exams), "250|370|0|0|0");

    EXPECT_EQ(items("AS000101"), "LB001|P|" + exams + " LB002||");
    EXPECT_EQ(tenders(exams), "250|370|0|0|0");

    // The other exam: the receipt holds nothing; its tenders are what it
    // received.
    EXPECT_EQ(refund(exams, {"LB001"}), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(items("AS000101"), "LB001|| LB002||");
    EXPECT_EQ(tenders(exams), "0|370|0|0|0");
    EXPECT_EQ(read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + exams + "'"), "0");
}

TEST_F(ItemRefundTrail, TheDailyReportsAddUpAndCreditEachItemToItsRevenue)
{
    // All of the two exams; the pharmacy item of the mixed assessment.
    ASSERT_EQ(refund(exams, {"LB001", "LB002"}), QStringList({"Refund has been posted and receipt has been updated."}));
    ASSERT_EQ(refund(mixed, {"PH0101"}), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(tenders(mixed).section('|', 0, 0), "180");
    EXPECT_EQ(tenders(mixed).section('|', 2), "0|0|0");
    EXPECT_EQ(items("AS000201"), "LB003|P|" + mixed + " PH0101||");

    // Per mode of payment and in all: the day's receipts as received, less
    // the cash handed back on the day.
    QString text = run("mnuDailyCollectionAll");
    const QString cash = day->collected(OnTheDay, "m.CashAmount"), total = day->collected(OnTheDay, "m.Amount");
    EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + cash + "\t500.00\t260.00\t" + total}))
        << text.toStdString();
    // The receipt given back whole stands as received, its refund after it.
    QStringList shown;
    for (const QString& line : linesStarting(text, exams + "\t")) shown << line.section('\t', -5);
    EXPECT_EQ(shown, QStringList({"\t370.00\t0.00\t0.00\t370.00", "REFUND\t-370.00\t0.00\t0.00\t-370.00"}))
        << text.toStdString();
    EXPECT_EQ(linesStarting(text, "Cash\t"), QStringList({"Cash\t" + cash})) << text.toStdString();
    EXPECT_EQ(linesStarting(text, "Total collection\t"), QStringList({"Total collection\t" + total})) << text.toStdString();

    // The detailed report and the detailed per-department report: each
    // department's subtotal is what the receipts still hold paid of the
    // items of its revenue; the total is that of the stored lines.
    const QString lines = "select sum(l.NetAmount) from billing..tbCashChargeSlips l join billing..tbCashORMaster m "
                          "on m.RefNum = l.RefNum where m.RefNum like 'OR%' and " + OnTheDay;
    const auto held = [&](const QString& revenue) {
        return sum("select sum(c.NetAmount) from billing..tbCashCommunication c join billing..tbCashORMaster m on "
                   "m.RefNum = c.RefNum join billing..tbCashAssessment a on a.LineID = c.AssessID where a.Status = 'P' "
                   "and a.ReceiptNum = c.RefNum and c.RevenueID = '" + revenue + "' and " + OnTheDay);
    };
    EXPECT_EQ(QStringList({held("LB"), held("PH"), held("XR")}), QStringList({"430.00", "60.00", "450.00"}));
    for (const auto& [item, detailed] : {std::pair{"mnuDetailed", false}, std::pair{"mnuPerDept", true}}) {
        SCOPED_TRACE(item);
        text = run(item, detailed);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + sum(lines)})) << text.toStdString();
        for (const char* revenue : {"LB", "PH", "XR"})
            EXPECT_EQ(linesStarting(text, QString("Subtotal ") + revenue + "\t"),
                      QStringList({QString("Subtotal ") + revenue + "\t" + held(revenue)}))
                << text.toStdString();
        // No line stands under no department or under the slip's source.
        EXPECT_TRUE(linesStarting(text, "--\t").isEmpty()) << text.toStdString();
        EXPECT_TRUE(linesStarting(text, "Subtotal --").isEmpty()) << text.toStdString();
        EXPECT_TRUE(linesStarting(text, "LB\tPHARMACY").isEmpty()) << text.toStdString();
        // The pharmacy item refunded: its payment and its refund, both under PH.
        EXPECT_EQ(linesStarting(text, "PH\t").filter(mixed).size(), 2) << text.toStdString();
    }
}

// A package of 760.00 paid with a check of 500.00 and a card payment of
// 260.00, two of its items refunded in two windows.  The receipt keeps the
// check and the card payment it received and holds 250.00; each refund is a
// handback of the day; the day's collection report shows the receipt as
// received and each handback as cash handed back, its columns adding up to
// its total; the Checks Report lists the check and the card report the card
// payment as received.
TEST_F(ItemRefundTrail, APackagePaidByCheckAndCardKeepsWhatItReceivedThroughTwoRefunds)
{
    const QStringList posted = {"Refund has been posted and receipt has been updated."};
    EXPECT_EQ(tenders(package), "760|0|500|260|0");
    ASSERT_EQ(refund(package, {"XR001"}), posted);
    ASSERT_EQ(refund(package, {"PH0101"}), posted);
    EXPECT_EQ(tenders(package), "250|0|500|260|0");
    EXPECT_EQ(read("select Kind, Amount, UserID, Shift, CutOffDate from billing..tbCashRefunds where RefNum = '"
                   + package + "' order by RefundID"),
              "R|450|1001|1|3/12/2026 R|60|1001|1|3/12/2026");
    EXPECT_EQ(items("AS000205"), "LB001|P|" + package + " XR001|| PH0101||");
    // Whatever reads how it was paid reads what was received: the payment
    // mode, the reprint's tenders (and so its marks), the department
    // report's mode label (its refund lines marked as such).
    EXPECT_EQ(read("billing..spCash_GetPayMode '" + package + "'"), "MIXED");
    EXPECT_EQ(read("select CashAmount, CheckAmount, CardAmount from billing..tbCashORMaster where RefNum = '" + package
                   + "'"),
              read("Billing..spCash_GetORInfo '" + package + "'").section('|', 1, 3));
    QStringList modes;
    db::Recordset rs = day->server.connect()->OpenRecordset("billing..spReport_DepartmentLines '03/12/2026', "
                                                            "'03/12/2026', '', ''");
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Fields("RefNum").Text() == package)
            modes << rs.Fields("ItemID").Text() + " " + rs.Fields("PaymentMode").Text() + " " + rs.Fields("NetAmount").Text();
    modes.sort();
    EXPECT_EQ(modes, QStringList({"LB001 MIXED 250", "PH0101 MIXED 60", "PH0101 REFUND -60", "XR001 MIXED 450",
                                  "XR001 REFUND -450"}));

    const QString text = run("mnuDailyCollectionAll");
    QStringList shown;
    for (const QString& line : linesStarting(text, package + "\t")) shown << line.section('\t', -5);
    EXPECT_EQ(shown, QStringList({"\t0.00\t500.00\t260.00\t760.00", "REFUND\t-450.00\t0.00\t0.00\t-450.00",
                                  "REFUND\t-60.00\t0.00\t0.00\t-60.00"}))
        << text.toStdString();
    const QString cash = day->collected(OnTheDay, "m.CashAmount"), total = day->collected(OnTheDay, "m.Amount");
    EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + cash + "\t500.00\t260.00\t" + total}))
        << text.toStdString();
    EXPECT_EQ(text::Format(amount(cash) + 500 + 260, "#,##0.00"), total);

    // The principal OR's cash is the cash its receipts received less the
    // cash handed back of them, so that with the check and the card it makes
    // what they hold.
    const QStringList principal = read("BILLING..spCash_PrincipalOR 'P1001'").split('|');
    ASSERT_EQ(principal.size(), 10);
    EXPECT_EQ(principal[2], "500");
    EXPECT_DOUBLE_EQ(principal[1].toDouble() + principal[2].toDouble() + 260, principal[7].toDouble());

    // The books receive the receipt as received and each refund as cash
    // handed back.
    day->server.connect()->Execute("Billing..spAcctg_CashReceipts '03/12/2026'");
    EXPECT_EQ(read("select Amount, CashAmount, CheckAmount, CardAmount from accounting..tbAcctgCashReceipts where "
                   "RefNum = '" + package + "' order by Amount desc"),
              "760|0|500|260 -60|-60|0|0 -450|-450|0|0");

    const QString checks = run("mnuChecksReport", false, "frmReportDateRangeShift", "Checks Report");
    EXPECT_EQ(linesStarting(checks, package + "\t").value(0).section('\t', -1), "500.00") << checks.toStdString();
    EXPECT_EQ(linesStarting(checks, "TOTAL\t"), QStringList({"TOTAL\t500.00"})) << checks.toStdString();
    const QString cards = dailyCardReport(QDate(2026, 3, 12));
    EXPECT_EQ(linesStarting(cards, package + "\t").value(0).section('\t', -1), "260.00") << cards.toStdString();
}

// A department's charge slip and an assessment, each carrying a doctor's
// fee (the demo's CS000306: the ER fee, 500.00, and Dr. Lim's 1,000.00;
// AS000207: an ECG, 350.00, and Dr. Bautista's reading fee, 400.00), and a
// slip of the same items as CS000306 paid less a discount of 100.00 and then
// refunded whole, all paid on the cash screen.  The detailed and the
// per-department reports book each item under its own revenue: a slip's fee
// under the doctors' fees (MD) as an assessment's is, at what the save
// posted to its doctor, the slip's discount on its other item, the refund
// split as the payment was.  The MD subtotal is what the doctors' report
// lists; that report shows each fee with the tax the pending list shows and
// the fee's voucher then withholds.
TEST_F(ItemRefundTrail, EachFeeIsBookedUnderItsOwnRevenueAndReportedWithTheTaxItsVoucherWithholds)
{
    day->server.exec("INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, "
                     "DepartmentID, AccountCode, Status) VALUES ('CS009907', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', "
                     "'H000103', 'ER', 'D', '')");
    day->server.exec("INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, "
                     "Amount, RequestDocID, Communication, QFSProc) SELECT 'CS009907', RevenueID, ItemID, Description, "
                     "Quantity, Amount, RequestDocID, Communication, QFSProc FROM billing..tbCashChargeSlipDetail "
                     "WHERE SlipNum = 'CS000306' ORDER BY LineID");
    day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::chargeSlip(s, "CS000306"); });
    day->cashReceipt([](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, "AS000207"); });
    day->cashReceipt([](savetest::FakeScreen& s) {
        DayOfReceipts::chargeSlip(s, "CS009907");
        s.line(1, {{SlipCol::DiscCode, "CD"}, {SlipCol::DiscAmount, "100.00"}, {SlipCol::Net, "1400.00"}});
        DayOfReceipts::pay(s.entry, "1400.00", DayOfReceipts::Tender::Cash);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(day->saved.size(), 6);
    const QString slip = day->saved[3], discounted = day->saved[5];
    EXPECT_EQ(read("select Amount, NetAmount from billing..tbCashChargeSlips where RefNum = '" + discounted + "'"),
              "1500|1400");
    ASSERT_EQ(refund(discounted, {"CS009907"}), QStringList({"Refund has been posted and receipt has been updated."}));

    // Each revenue's subtotal is what its items were paid and still hold:
    // the ER fee 500.00, and 400.00 of the discounted slip paid and given
    // back; the fees 1,000.00 and 400.00, and 1,000.00 paid and given back;
    // the ECG 350.00.  The slips' lines split, payment and refund alike.
    const QStringList subtotals = {"Subtotal ER\t500.00", "Subtotal HS\t350.00", "Subtotal MD\t1,400.00"};
    const QString lines = "select sum(l.NetAmount) from billing..tbCashChargeSlips l join billing..tbCashORMaster m "
                          "on m.RefNum = l.RefNum where m.RefNum like 'OR%' and " + OnTheDay;
    for (const auto& [item, detailed] : {std::pair{"mnuDetailed", false}, std::pair{"mnuPerDept", true}}) {
        SCOPED_TRACE(item);
        const QString text = run(item, detailed);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + sum(lines)})) << text.toStdString();
        for (const QString& subtotal : subtotals)
            EXPECT_EQ(linesStarting(text, subtotal.section('\t', 0, 0) + "\t"), QStringList({subtotal}))
                << text.toStdString();
        const auto figures = [&](const QString& department, const QString& receipt) {
            QStringList shown;
            for (const QString& line : linesStarting(text, department + "\t").filter(receipt))
                shown << line.section('\t', -1);
            return shown;
        };
        EXPECT_EQ(figures("ER", slip), QStringList({"500.00"})) << text.toStdString();
        EXPECT_EQ(figures("MD", slip), QStringList({"1,000.00"})) << text.toStdString();
        EXPECT_EQ(figures("ER", discounted), QStringList({"400.00", "-400.00"})) << text.toStdString();
        EXPECT_EQ(figures("MD", discounted), QStringList({"1,000.00", "-1,000.00"})) << text.toStdString();
    }

    // The doctors' report of the day, the pending list and then the
    // vouchers: each fee "doctor|fee|tax|net".
    const auto money = [](double value) { return text::Format(value, "#,##0.00"); };
    const auto reported = [&] {
        QStringList rows;
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "billing..spReport_DoctorFees '03/12/2026', '03/12/2026', '', '', 'R'");
        for (; !rs.Eof(); rs.MoveNext())
            rows << rs.Fields("DoctorID").Text() + "|" + money(rs.Fields("Gross").Number()) + "|"
                        + money(rs.Fields("Withholding").Number()) + "|" + money(rs.Fields("Net").Number());
        rows.sort();
        return rows;
    };
    const QStringList fees = {"D002|1,000.00|100.00|900.00", "D003|400.00|60.00|340.00"};
    EXPECT_EQ(reported(), fees);
    {
        doctors::TextGrid pending(1), vouchers(1);
        doctors::InitializeGrids(pending, vouchers);
        doctors::LoadPendingTransactions(*day->server.connect(), pending,
                                         {QDate(2026, 3, 12), QDate(2026, 3, 12), "", ""});
        QStringList listed;
        for (int r = 1; r < pending.Rows(); ++r) {
            QStringList cells;
            for (int c : {doctors::PendingCol::ItemID, doctors::PendingCol::ProfFee, doctors::PendingCol::WTax,
                          doctors::PendingCol::NetAmount})
                cells << pending.TextMatrix(r, c);
            listed << cells.join('|');
        }
        listed.sort();
        EXPECT_EQ(listed, fees);
    }
    EXPECT_EQ(VoucherPendingFees(QDate(2026, 3, 12), QDate(2026, 3, 12), QDate(2026, 3, 12)),
              QStringList({"Refund transactions have been processed and updated. Click OK to exit the program."}));
    QStringList issued;
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(
            "select DoctorID, FeeAmount, WTaxAmount from billing..tbBillRefundVoucher "
            "where TransDate >= '2026-03-12' order by DoctorID");
        for (; !rs.Eof(); rs.MoveNext())
            issued << rs.Fields("DoctorID").Text() + "|" + money(rs.Fields("FeeAmount").Number()) + "|"
                          + money(rs.Fields("WTaxAmount").Number());
    }
    EXPECT_EQ(issued, QStringList({"D002|1,000.00|100.00", "D003|400.00|60.00"}));
    EXPECT_EQ(reported(), fees);
}

} // namespace
