// Items refunded one by one from receipts that the cash save stored for
// three assessments of the demo hospital (two laboratory exams; a laboratory
// exam with a pharmacy item, discounted; a package of an exam, an x-ray and
// a pharmacy item), followed to what the cashier and the auditors see: the
// refund window lists each item of a receipt, refunding one exam opens that
// exam only, and it is offered no more; the receipt's tenders go down
// with its total; the daily reports add up per mode of payment, and the
// detailed and per-department reports credit each item still paid to its
// own revenue's department.
#include "DayOfReceipts.h"
#include "LaunchRecorder.h"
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
        for (const char* number : {"AS000101", "AS000201", "AS000205"}) {
            day->cashReceipt([number](savetest::FakeScreen& s) { DayOfReceipts::assessment(s, number); });
            if (HasFatalFailure()) return;
        }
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

    QString read(const QString& sql) const
    {
        db::Recordset rs = day->server.connect()->OpenRecordset(sql);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i) cells << rs.Fields(i).Text();
            rows << cells.join('|');
        }
        return rows.join(' ');
    }
    // The receipt's total and tenders, and whether the tenders add up to it.
    QString tenders(const QString& receipt) const
    {
        return read("select Amount, CashAmount, CheckAmount, CardAmount, "
                    "round(Amount - isnull(CashAmount, 0) - isnull(CheckAmount, 0) - isnull(CardAmount, 0), 2) "
                    "from billing..tbCashORMaster where RefNum = '" + receipt + "'");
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
    QString run(const QString& item, bool detailed = false)
    {
        ModalDriver driver;
        driver.on("frmReportDateShift", [detailed](QWidget& d) {
            if (auto* detail = d.findChild<QCheckBox*>("chkDetail")) detail->setChecked(detailed);
            if (auto* card = d.findChild<QCheckBox*>("chkCard")) card->setChecked(false);
            for (auto* date : d.findChildren<QDateEdit*>())
                if (date->isVisible()) date->setDate(QDate(2026, 3, 12));
            d.findChild<QRadioButton*>("optReportOption(0)")->click();
            if (auto* shifts = d.findChild<QRadioButton*>("optShift(0)")) shifts->click();
            QTest::mouseClick(d.findChild<QAbstractButton*>("cmdView"), Qt::LeftButton);
        });
        reports::RunLaunch(launchOf(item));
        EXPECT_TRUE(driver.done());
        const QString text = shown("Daily Collection Report");
        closeViewers();
        return text;
    }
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
        auto* view = qobject_cast<QTableView*>(window.grid());
        ASSERT_NE(view, nullptr);
        QStringList headings;
        for (int c = 1; c <= 5; ++c) headings << view->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headings, QStringList({"Charge Slip", "Description", "Amount", "Discount", "Net Amount"}));
        for (int c = 6; c <= 15; ++c) EXPECT_TRUE(view->isColumnHidden(c)) << c;
        EXPECT_FALSE(view->isColumnHidden(2));
        EXPECT_GT(view->columnWidth(2), view->columnWidth(1));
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
        for (const char* c : {"ChargeSlip", "ItemID", "ExamName", "RevenueID", "Quantity", "NetAmount"})
            cells << rs.Fields(c).Text();
        listed << cells.join('|') + (rs.Fields("AssessID").Text().isEmpty() ? "|no assessment line" : "");
    }
    // What the receipt still holds: the other exam, each with its own line.
    EXPECT_EQ(listed, QStringList({"AS000101|LB001|COMPLETE BLOOD COUNT|LB|1|250"})) << listed.join(" ; ").toStdString();
    EXPECT_EQ(items("AS000101"), "LB001|P|" + exams + " LB002||");
    EXPECT_EQ(tenders(exams), "250|250|0|0|0");

    EXPECT_EQ(items("AS000101"), "LB001|P|" + exams + " LB002||");
    EXPECT_EQ(tenders(exams), "250|250|0|0|0");

    // The other exam: the receipt holds nothing, its tenders neither.
    EXPECT_EQ(refund(exams, {"LB001"}), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(items("AS000101"), "LB001|| LB002||");
    EXPECT_EQ(tenders(exams), "0|0|0|0|0");
    EXPECT_EQ(read("select sum(NetAmount) from billing..tbCashChargeSlips where RefNum = '" + exams + "'"), "0");
}

TEST_F(ItemRefundTrail, TheDailyReportsAddUpAndCreditEachItemToItsRevenue)
{
    // All of the two exams; the pharmacy item of the mixed assessment.
    ASSERT_EQ(refund(exams, {"LB001", "LB002"}), QStringList({"Refund has been posted and receipt has been updated."}));
    ASSERT_EQ(refund(mixed, {"PH0101"}), QStringList({"Refund has been posted and receipt has been updated."}));
    EXPECT_EQ(tenders(mixed), "180|180|0|0|0");
    EXPECT_EQ(items("AS000201"), "LB003|P|" + mixed + " PH0101||");

    // Per mode of payment and in all, the stored receipts of the day.
    const QString receipts = " from billing..tbCashORMaster m where m.RefNum like 'OR%' and isnull(m.Status, '') <> 'C' and "
                             + OnTheDay;
    const QString cash = sum("select sum(CashAmount)" + receipts), total = sum("select sum(Amount)" + receipts);
    EXPECT_EQ(cash, total);
    QString text = run("mnuDailyCollectionAll");
    EXPECT_EQ(linesStarting(text, "TOTAL\t"), QStringList({"TOTAL\t" + cash + "\t0.00\t0.00\t" + total})) << text.toStdString();
    EXPECT_EQ(linesStarting(text, exams + "\t").value(0).section('\t', -4), "0.00\t0.00\t0.00\t0.00") << text.toStdString();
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

} // namespace
