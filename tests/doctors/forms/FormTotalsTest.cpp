// The doctors' report items on fees and vouchers stored by the program's own saves:
// a month of receipts saved through the cash and manual saves (their fees
// come to, by doctor, Alba 5,000.00 gross, 500.00 withheld, 4,500.00 net;
// Bravo 7,500.00, 250.00, 7,250.00; Cruz 3,700.00, 330.00, 3,370.00 in
// March), uploaded under a DV batch key by the upload procedure; and the
// demo hospital's March fees numbered as refund vouchers by the refund
// window's save and put in a voucher batch. Each report, run from its item,
// totals the stored rows; the exported text has a line per doctor with the
// doctor's code and net; and every file is viewed, printed to PDF and
// exported to PDF and to a spreadsheet.
#include "../../reports/monthly/MonthOfReceipts.h"
#include "../RefundWindowFixture.h"

#include "FormsFixture.h"
#include "printing/frmReportViewer.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/ReportViewer.h"
#include "platform/text/Format.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace monthlytest;

namespace {

const QString Alba = "DR. ALBA, ANA", Bravo = "DR. BRAVO, BEN", Cruz = "DR. CRUZ, CARL";

// The lines of a text whose first cell is `first`, each its other cells.
std::vector<QStringList> linesStarting(const QString& text, const QString& first)
{
    std::vector<QStringList> found;
    for (const QString& line : text.split('\n')) {
        const QStringList cells = line.split('\t');
        if (cells.first().trimmed() == first) found.push_back(cells.mid(1));
    }
    return found;
}

// The report files in a folder of the test's own, where the exports land.
class ReportsCopy
{
public:
    ReportsCopy()
    {
        const QDir shipped(printingtest::shippedReports());
        for (const QString& file : shipped.entryList({"*.rpt"}, QDir::Files))
            EXPECT_TRUE(QFile::copy(shipped.filePath(file), QDir(dir_.path()).filePath(file)));
        session::Working().ReportPath = dir_.path();
    }
    QString exported(const QString& base) const
    {
        QFile file(QDir(dir_.path()).filePath(base + QDate::currentDate().toString("MMddyyyy") + ".txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
};

// The item run and its dialog driven as a cashier would: March, all
// encoders, the batch typed, the DV date 04/02/2026; View Report pressed;
// the viewer it leaves read and closed.
refundtest::Viewer runItem(const QString& item, const QString& batch = {})
{
    formstest::play(item, [&batch](QWidget& form) {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        if (auto* from = form.findChild<QDateEdit*>("dtpReportDate(0)")) from->setDate(QDate(2026, 3, 1));
        if (auto* to = form.findChild<QDateEdit*>("dtpReportDate(1)")) to->setDate(QDate(2026, 3, 31));
        if (auto* all = form.findChild<QRadioButton*>("optReportOption(0)")) all->click();
        for (const char* box : {"txtBatch", "txtBatchNumber"})
            if (auto* b = form.findChild<QLineEdit*>(box)) b->setText(batch);
        if (auto* dv = form.findChild<QDateEdit*>("dtpDVDate")) dv->setDate(QDate(2026, 4, 2));
        QTest::mouseClick(form.findChild<QPushButton*>("cmdView"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    return refundtest::takeViewer();
}

class FormTotals : public ::testing::Test
{
protected:
    MonthOfReceipts month;
    void SetUp() override
    {
        // The receipt windows of the month's saves go before a dialog takes
        // one of them for its owner.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        selection::ResetSelectionDialogs();
    }
    void TearDown() override
    {
        printing::ReleaseCurrentReport();
        selection::ResetSelectionDialogs();
    }
};

} // namespace

TEST_F(FormTotals, EachFeeReportTotalsTheStoredFeesOfTheMonth)
{
    MessageBoxScript boxes;
    ReportsCopy reports;
    struct Expect
    {
        QString first;
        std::vector<QStringList> rows;
    };
    const QStringList grand = {"16,200.00", "1,080.00", "15,120.00"};
    const std::vector<Expect> perDoctor = {{"Total for " + Alba, {{"5,000.00", "500.00", "4,500.00"}}},
                                           {"Total for " + Bravo, {{"7,500.00", "250.00", "7,250.00"}}},
                                           {"Total for " + Cruz, {{"3,700.00", "330.00", "3,370.00"}}},
                                           {"GRAND TOTAL", {grand}}};
    struct Case
    {
        const char* item;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {formstest::items::mnuPO,
         {{"Total for " + month.numbers[1], {{"3,500.00", "200.00", "3,300.00"}}},
          {"Total for " + month.numbers[7], {}},
          {"GRAND TOTAL", {grand}}}},
        {formstest::items::mnuPOByDoctor, perDoctor},
        {formstest::items::mnuByDoc, perDoctor},
        {formstest::items::mnuPerDoc,
         {perDoctor[0], {"GRAND TOTAL", {grand}}, {"TOTAL", {{"2", "7,250.00"}, {"5", "7,870.00"}}}}},
        {formstest::items::mnuDocVoucher,
         {{"D1", {{Alba, "0012-3456-78", "5,000.00", "500.00", "4,500.00"}}},
          {"D2", {{Bravo, "", "7,500.00", "250.00", "7,250.00"}}},
          {"D3", {{Cruz, "0055-1212-90", "3,700.00", "330.00", "3,370.00"}}},
          {"TOTAL", {grand}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (QString(c.item) == formstest::items::mnuPerDoc) boxes.answerNext(ui::Answer::Yes);
        const refundtest::Viewer v = runItem(c.item, "DV-0001");
        ASSERT_TRUE(v.report);
        for (const Expect& e : c.expected)
            EXPECT_EQ(linesStarting(v.text, e.first), e.rows) << e.first.toStdString() << "\n" << v.text.toStdString();
        refundtest::expectPrintedAndExported(*v.report);
    }
    // The per-doctor export: a line per doctor of each bank list with the
    // account and net.
    const QString text = reports.exported("PerDoctorsReport");
    EXPECT_EQ(linesStarting(text, Bravo).back(), QStringList({"", "2", "7,250.00"})) << text.toStdString();
    EXPECT_EQ(linesStarting(text, Cruz).back(), QStringList({"0055-1212-90", "3", "3,370.00"}));
    EXPECT_EQ(linesStarting(text, Alba).back(), QStringList({"0012-3456-78", "2", "4,500.00"}));
}

TEST_F(FormTotals, TheUploadedReportListsTheBatchKeysRowsAndExportsALinePerDoctor)
{
    MessageBoxScript boxes;
    ReportsCopy reports;
    // The upload of March under the key 2026, 03, 0001, as the bank window
    // sends it; and another month's upload under another key.
    db::ConnectionPtr connection = session::Working().DBConnection;
    connection->Execute("Billing..spCash_UpLoadDoctorsReport_UB '03/01/2026', '03/31/2026' , '','W', '2026', '03', '0001'");
    connection->Execute("Billing..spCash_UpLoadDoctorsReport_UB '04/01/2026', '04/30/2026' , '','W', '2026', '04', '0001'");
    const auto stored = [&](const QString& column) {
        db::Recordset rs = month.server().connect()->OpenRecordset(
            "select sum(" + column + ") from tbDoctorsReportUB where Batch = '2026030001'");
        return text::Format(rs.Fields(0).Value().toDouble(), "#,##0.00");
    };
    boxes.answerNext(ui::Answer::Yes);
    const refundtest::Viewer v = runItem(formstest::items::mnuUploadView, "2026030001");
    ASSERT_TRUE(v.report);
    EXPECT_EQ(v.title, "List of Payments - Per Doctor (UPLOADED)");
    EXPECT_EQ(linesStarting(v.text, "TOTAL"),
              std::vector<QStringList>({{stored("Gross"), stored("Withholding"), stored("Net")}}));
    EXPECT_EQ(stored("Net"), "15,120.00");
    const QString text = reports.exported("PerDoctorsReportUploaded_UB");
    const std::vector<std::pair<QString, QStringList>> doctors = {
        {"UB2001", {Alba, "0012-3456-78", "5,000.00", "500.00", "4,500.00"}},
        {"UB2002", {Bravo, "", "7,500.00", "250.00", "7,250.00"}},
        {"UB2003", {Cruz, "0055-1212-90", "3,700.00", "330.00", "3,370.00"}},
    };
    for (const auto& [code, line] : doctors)
        EXPECT_EQ(linesStarting(text, code), std::vector<QStringList>{line}) << text.toStdString();
    refundtest::expectPrintedAndExported(*v.report);

    // A key with no upload lists no doctor; an apostrophe in it is text.
    const refundtest::Viewer none = runItem(formstest::items::mnuUploadView, "2026'0001");
    ASSERT_TRUE(none.report);
    EXPECT_TRUE(linesStarting(none.text, "UB2001").empty());
    EXPECT_EQ(linesStarting(none.text, "TOTAL"), std::vector<QStringList>({{"0.00", "0.00", "0.00"}}));
}

namespace {

// The demo hospital's three pending fees of March numbered RF00000126 to
// RF00000128 by the refund window's save, with the two older vouchers.
class VoucherBatch : public ::testing::Test
{
protected:
    testsupport::TestServer server{refundtest::lastUsed("RF00000125"), true};
    std::optional<testsupport::CurrentUserFixture> user;

    void SetUp() override
    {
        session::ResetWorkingValues();
        user.emplace("1001", server);
        session::WorkingValues& w = session::Working();
        w.DBConnection = server.connect();
        w.HospitalName = "SAINT ALDERIC MEDICAL CENTER";
        w.HospitalAddress = "12 Harbor Road, Port Elling";
        doctors::TextGrid pending(1), vouchers(1);
        doctors::InitializeGrids(pending, vouchers);
        ASSERT_TRUE(doctors::LoadPendingTransactions(*w.DBConnection, pending, refundtest::march()));
        doctors::RefundTags tags(pending, QIcon());
        for (int r = 1; r < pending.Rows(); ++r) tags.Tag(r);
        ASSERT_TRUE(doctors::ProcessRefunds(pending, "03/12/2026").processed);
    }
    void TearDown() override
    {
        printing::ReleaseCurrentReport();
        user.reset();
        session::ResetWorkingValues();
    }

    // The vouchers put in a batch as the bank window's voucher tab saves a line.
    void batch(const QStringList& numbers, const QString& batchNo)
    {
        for (const QString& n : numbers)
            server.exec("Insert into Billing..tbRefundVoucher ( VoucherNum, DoctorID, IDNum, RefundAmount, AccountNum, "
                        "WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo ) select VoucherNum, DoctorID, IDNum, "
                        "RefundAmount, AccountNum, WTaxAmount, WTaxRate, VatRate, IssuedDate, '" + batchNo
                        + "' from billing..tbBillRefundVoucher where VoucherNum = '" + n + "'");
    }
};

} // namespace

TEST_F(VoucherBatch, TheRefundVoucherReportTotalsTheBatchsStoredVouchersPerDoctor)
{
    MessageBoxScript boxes;
    ReportsCopy reports;
    const QStringList numbers = {"RF00000126", "RF00000127", "RF00000128", "RF00000001"};
    batch(numbers, "2026030002");
    batch({"RF00000002"}, "2026030003");
    boxes.answerNext(ui::Answer::Yes);
    const refundtest::Viewer v = runItem(formstest::items::mnuRefund, "2026030002");
    ASSERT_TRUE(v.report);
    // Each doctor's line: code, name, vouchers, tax and refund as stored.
    const QStringList doctors = server.rows(
        "select DoctorID, count(*) AS Vouchers, sum(WTaxAmount) AS Tax, sum(RefundAmount) AS Refund "
        "from billing..tbBillRefundVoucher where VoucherNum in ('" + numbers.join("','") + "') group by DoctorID",
        {"DoctorID", "Vouchers", "Tax", "Refund"});
    ASSERT_GE(doctors.size(), 2);
    const QString text = reports.exported("rptPostedRefundVoucher");
    double all = 0;
    for (const QString& row : doctors) {
        const QStringList c = row.split('|');
        all += c[3].toDouble();
        for (const QString& shown : {v.text, text}) {
            const std::vector<QStringList> lines = linesStarting(shown, c[0]);
            ASSERT_EQ(lines.size(), 1u) << c[0].toStdString() << "\n" << shown.toStdString();
            EXPECT_EQ(lines[0].mid(1), QStringList({c[1], text::Format(c[2].toDouble(), "#,##0.00"),
                                                    text::Format(c[3].toDouble(), "#,##0.00")}));
        }
    }
    const std::vector<QStringList> total = linesStarting(v.text, "TOTAL");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].first(), "4");
    EXPECT_EQ(total[0].last(), text::Format(all, "#,##0.00"));
    EXPECT_FALSE(v.text.contains("RF00000002"));
    refundtest::expectPrintedAndExported(*v.report);
}
