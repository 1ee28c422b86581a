// Exporting the report on show beside its report file: the name, the
// question and its answers, replacing the day's earlier file, and a failing
// export leaving no file behind.
#include "PrintingTestSupport.h"

#include "printing/ReportExport.h"
#include "printing/modReports.h"
#include "platform/report/ReportError.h"
#include "support/MessageBoxScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

class ReportExport : public ::testing::Test {
protected:
    // Exports are written beside the report file, so the template is copied into a temporary
    // folder and the fixtures folder gets no new files. The report must be open before an export:
    // the path passed later only supplies the name, and the contents come from the current report.
    void SetUp() override
    {
        reportFile = folder.path() + "/Restricted_IssuedORAll.rpt";
        ASSERT_TRUE(QFile::copy(fixture("three_fields.rpt"), reportFile));
        printing::OpenReport("Billing", reportFile, {"alpha", "beta", "gamma"});
    }
    void TearDown() override { printing::ReleaseCurrentReport(); }

    QString todays(printing::ExportFormat format) const
    {
        return printing::ExportFileName(reportFile, format, QDate::currentDate());
    }

    PrintingWorld world;
    // Deletes itself with the copied template and the exported files when the test ends.
    QTemporaryDir folder;
    QString reportFile;
};

TEST_F(ReportExport, NameIsTheReportFileWithoutRptThenTheDayAndTheExtension)
{
    // The day is written as month, day and year with leading zeros: 10 December 2026 gives
    // 12102026 and 5 January 2027 gives 01052027. The folder part is kept as given, with either
    // kind of slash.
    const QDate day(2026, 12, 10);
    EXPECT_EQ(printing::ExportFileName(R"(C:\Reports\Restricted_IssuedORAll.rpt)", printing::ExportFormat::Spreadsheet, day),
              R"(C:\Reports\Restricted_IssuedORAll12102026.xls)");
    EXPECT_EQ(printing::ExportFileName("/r/PerDoctorsReport_UB.rpt", printing::ExportFormat::Text, QDate(2027, 1, 5)),
              "/r/PerDoctorsReport_UB01052027.txt");
}

TEST_F(ReportExport, YesWritesTheFileAndNamesItNoWritesNothing)
{
    for (auto format : {printing::ExportFormat::Text, printing::ExportFormat::Spreadsheet}) {
        SCOPED_TRACE(format == printing::ExportFormat::Text ? "text" : "spreadsheet");
        const QString target = todays(format);
        {
            MessageBoxScript boxes;
            // Answers are queued before the call, since the question is asked and answered within
            // it. No returns false, with just the question shown.
            boxes.answerNext(ui::Answer::No);
            EXPECT_FALSE(printing::OfferReportExport(reportFile, format));
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, "Do you wish to export the report?");
            EXPECT_EQ(boxes.shown()[0].title, "Export Report to Disk");
            EXPECT_EQ(boxes.shown()[0].buttons, ui::Buttons::YesNo);
            EXPECT_FALSE(QFile::exists(target));
        }
        // A new script, after the first has gone out of scope, so the count below covers only this
        // call: the question and then the notice with the file's name.
        MessageBoxScript boxes;
        boxes.answerNext(ui::Answer::Yes);
        EXPECT_TRUE(printing::OfferReportExport(reportFile, format));
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[1].text, "Report was successfully exported to " + target);
        EXPECT_EQ(boxes.shown()[1].title, "Information");
        EXPECT_EQ(boxes.shown()[1].icon, ui::Icon::Information);
        ASSERT_TRUE(QFile::exists(target));
        EXPECT_GT(QFileInfo(target).size(), 0);
        // No file with .part in its name may remain beside the finished export.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(".part").size(), 0);
    }
    QFile text(todays(printing::ExportFormat::Text));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains("alpha beta gamma"));
}

TEST_F(ReportExport, ASecondExportThatDayReplacesTheFirst)
{
    const QString target = todays(printing::ExportFormat::Text);
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the new export on purpose: if the file were overwritten without being cut,
        // the end of this text would remain. The inner block closes the file before the export
        // starts.
        old.write("an earlier export that was much longer than the one that replaces it\n");
    }
    EXPECT_EQ(printing::ExportCurrentReport(reportFile, printing::ExportFormat::Text, QDate::currentDate()), target);
    QFile text(target);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Trimmed, so a line break at the end of the export does not matter.
    EXPECT_EQ(QString::fromUtf8(text.readAll()).trimmed(), "alpha beta gamma");
}

TEST_F(ReportExport, AFailingExportThrowsAndLeavesNoFile)
{
    // The folder does not exist, so the file cannot be created there, although the current report
    // itself is fine.
    const QString missing = folder.path() + "/no such folder/Restricted_IssuedORAll.rpt";
    // Stays 0 if nothing is thrown, which then fails the comparison with ExportFailed.
    long number = 0;
    try {
        printing::ExportCurrentReport(missing, printing::ExportFormat::Text, QDate::currentDate());
    } catch (const report::ReportError& e) {
        number = e.Number();
    }
    EXPECT_EQ(number, report::ErrorNumber::ExportFailed);
    EXPECT_FALSE(QFile::exists(printing::ExportFileName(missing, printing::ExportFormat::Text, QDate::currentDate())));
}

} // namespace
