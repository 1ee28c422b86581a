// The bank reports on a doctor's fee that the cash-transaction save
// stored: each file totals the stored fee lines, shows a line for the
// doctor with bank code, account and net, exports it as text, and prints
// and exports to PDF and a spreadsheet; the upload stores the same net.
#include "BankFixture.h"
#include "reports/DayOfReceipts.h"

using namespace banktest;

namespace {

TEST(BankReportOnSavedFees, EachFileTotalsTheStoredFeeLinesPrintsAndExports)
{
    reportstest::DayOfReceipts day;
    day.server.exec("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount) "
                    "VALUES ('DR015', 'UY', 'PAZ', '0077-0000-15')");
    day.server.connect()->Execute(doctors::SaveDoctorCodeSQL("DR015", "UB1015", "10"));
    day.logIn(reportstest::Cruz);
    day.cashReceipt(reportstest::DayOfReceipts::companyWithDoctorsFee);
    const QStringList fee = day.server.rows(
        "select count(*) as Lines, sum(Net) as Net from billing..vwDoctorFeeLines where ItemID = 'DR015' "
        "and TransDate >= '2026-03-12' and TransDate < '2026-03-13'",
        {"Lines", "Net"});
    ASSERT_EQ(fee.value(0).section('|', 0, 0), "1");
    const double stored = fee.value(0).section('|', 1).toDouble();
    ASSERT_GT(stored, 0);
    const QString net = QString::number(stored, 'f', 2);

    QTemporaryDir reports;
    for (const QString& file : BankReportFiles)
        ASSERT_TRUE(QFile::copy(QDir(shippedReports()).filePath(file), reports.filePath(file)));
    session::Working().ReportPath = reports.path();
    struct Case
    {
        QString strReport;
        bool vat;
        QString file;
        QString line;  // the doctor's line, blanks simplified
    };
    const Case cases[] = {
        {"1", true, "PerDoctorsReport_UB", "UB1015 0077-0000-15 Total for DR. UY, PAZ"},
        {"1", false, "PerDoctorsReport_WO", "UB1015 0077-0000-15 Total for DR. UY, PAZ"},
        {"2", true, "PerDoctorsReport_UB_Summary", "UB1015 0077-0000-15 DR. UY, PAZ 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QPointer<frmUnionBank> window = new frmUnionBank;
        window->setStrReport(c.strReport);
        window->findChild<QCheckBox*>("chkVat")->setChecked(c.vat);
        window->show();
        MessageBoxScript script;
        script.answerNext(ui::Answer::Yes);
        window->findChild<QPushButton*>("cmdView")->click();
        const Viewer v = takeViewer();
        ASSERT_TRUE(v.report);
        QFile text(reports.filePath(c.file + QDate::currentDate().toString("MMddyyyy") + ".txt"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList doctorLines;
        for (const QString& line : QString::fromUtf8(text.readAll()).split('\n'))
            if (line.contains("UB1015")) doctorLines << line.simplified();
        ASSERT_FALSE(doctorLines.isEmpty());
        // The doctor's line ends with the net the save stored; the detailed
        // files list him again among the doctors with a bank account.
        EXPECT_TRUE(doctorLines[0].startsWith(c.line)) << doctorLines[0].toStdString();
        EXPECT_TRUE(doctorLines[0].endsWith(" " + net)) << doctorLines[0].toStdString();
        EXPECT_EQ(doctorLines.size(), c.strReport == "1" ? 2 : 1);
        if (doctorLines.size() == 2) {
            EXPECT_EQ(doctorLines[1], "UB1015 0077-0000-15 DR. UY, PAZ 1 " + net);
        }
        expectPrintedAndExported(*v.report);
    }

    // The upload of the day stores the doctor's row with the same net.
    QPointer<frmUnionBank> window = new frmUnionBank;
    window->show();
    window->findChild<QLineEdit*>("txtYear")->setText("2026");
    window->findChild<QLineEdit*>("txtMonth")->setText("03");
    window->findChild<QLineEdit*>("txtBatch")->setText("0012");
    MessageBoxScript script;
    window->findChild<QPushButton*>("cmdUpload")->click();
    EXPECT_EQ(script.texts(), QStringList({"Data Successfully Uploaded!"}));
    const QStringList uploaded = day.server.rows(
        "select BankCode, BankAccount, FeeLines, Net from billing..tbDoctorsReportUB where DoctorID = 'DR015'",
        {"BankCode", "BankAccount", "FeeLines", "Net"});
    ASSERT_EQ(uploaded.size(), 1);
    EXPECT_TRUE(uploaded[0].startsWith("UB1015|0077-0000-15|1|")) << uploaded[0].toStdString();
    EXPECT_DOUBLE_EQ(uploaded[0].section('|', 3).toDouble(), stored);
    delete window.data();
}

} // namespace
