// The doctors' report items and the batch report items: what each hands
// the report engine for what the cashier chose in its dialog, and what that
// dialog is.
#include "FormsFixture.h"

#include "printing/ReportExport.h"

#include <QDateEdit>

using namespace formstest;

namespace {

// One row of the table test below. The loop launches the item, checks its window against the row,
// fills the dialog through choose, presses cmdView and compares the recorded engine calls and
// message boxes with the rest of the row.
struct ItemCase
{
    const char* item;
    const char* windowName;
    QString windowCaption;
    bool modeless;
    QStringList calls;  // as the engine recorder writes them
    // True means the export question must appear once; false means the item must show no box at
    // all.
    bool exportText;
};

// The choices of the cases below: March 2026, the encoder typed with
// blanks around it, the batch "2026-03-01" (ten characters), the DV date
// 04/02/2026.
void choose(QWidget& form)
{
    // findChild gives null for a control the dialog lacks, so each line applies only where it fits
    // and one function serves all the dialogs.
    if (auto* from = form.findChild<QDateEdit*>("dtpReportDate(0)")) from->setDate(QDate(2026, 3, 1));
    if (auto* to = form.findChild<QDateEdit*>("dtpReportDate(1)")) to->setDate(QDate(2026, 3, 31));
    // The expected parameters carry '2001', so the blanks must be gone by the time the code
    // reaches the report.
    if (auto* code = form.findChild<QLineEdit*>("txtCollectorID")) code->setText(" 2001 ");
    // The batch box has two names: txtBatch in the batch number dialog and txtBatchNumber in the
    // voucher dialog.
    if (auto* batch = form.findChild<QLineEdit*>("txtBatch")) batch->setText("2026-03-01");
    if (auto* batch = form.findChild<QLineEdit*>("txtBatchNumber")) batch->setText("2026-03-01");
    if (auto* dv = form.findChild<QDateEdit*>("dtpDVDate")) dv->setDate(QDate(2026, 4, 2));
}

} // namespace

TEST_F(FormsTest, EachItemsFileValuesSubreportsCaptionGroupTreeAndExport)
{
    reportstest::EngineRecorder engine;
    const QString user = session::Working().CurrentUser->EmployeeName();
    // An empty name would let a report that lost its user parameter still match the expected
    // strings.
    ASSERT_FALSE(user.isEmpty());
    const QString reports = session::Working().ReportPath;
    // Builds the recorder's line for opening a report. The values are compared as one string, so
    // their order and quoting count as well as their content.
    const auto open = [&reports](const QString& file, const QString& values) {
        return "open Billing " + QDir(reports).filePath(file) + " [" + values + "] default";
    };
    const QString six = "'03/01/2026', '03/31/2026', '2001', '" + Hospital + "', '" + Address + "', 'W'";
    // The list for the two bank account subreports: the six values with the user and two empty
    // strings put in before the closing 'W'.
    const QString nine = "'03/01/2026', '03/31/2026', '2001', '" + Hospital + "', '" + Address + "', '" + user
                         + "', '', '', 'W'";
    // The batch items pass no dates; of these four values only the last comes from the dialog.
    const QString batch = "'" + Hospital + "', '" + Address + "', '" + user + "', '2026-03-01'";
    // Both batch items show their report under this one caption, though they open different files.
    const QString uploaded = "show tree=0 \"List of Payments - Per Doctor (UPLOADED)\" direct=0 modal=0 default";
    const QString perOR = "show tree=0 \"Per OR Doctor's Report\" direct=0 modal=0 default";
    const ItemCase cases[] = {
        {items::mnuPO, "frmSortedPerOR", "", false, {open("PerORDoctorsReport.rpt", six), perOR}, false},
        {items::mnuPOByDoctor, "frmSortedPerOR", "", false, {open("PerORDoctorsReport_ByDoctor.rpt", six), perOR},
         false},
        {items::mnuByDoc, "frmDoctorsCopy", "", false,
         {open("DoctorsCopyReport.rpt", six), "show tree=1 \"Doctor's Copy\" direct=0 modal=0 default"}, false},
        {items::mnuPerDoc, "frmPerDoctorPerOR", "", false,
         {open("PerDoctorsReport.rpt",
               "'03/01/2026', '03/31/2026', '2001', '" + Hospital + "', '" + Address + "', '" + user + "', 'W'"),
          "sub WithoutBankAccount [" + nine + "] default", "sub WithBankAccount [" + nine + "] default",
          "show tree=0 \"List of Payments - Per Doctor\" direct=0 modal=0 default"},
         true},
        {items::mnuUploadView, "frmDVNumber", "Enter Batch Number", true,
         {open("PerDoctorsReportUploaded_UB.rpt", batch), uploaded}, true},
        {items::mnuRefund, "frmDVNumber", "Enter Batch Number", true,
         {open("rptPostedRefundVoucher.rpt", batch), uploaded}, true},
        {items::mnuDocVoucher, "frmReportProfVoucher", "Doctors Professional Fees Voucher", false,
         {open("ReportDoctorsProfessionalFeeVoucher.rpt", "'03/01/2026', '03/31/2026', '2026-03-01', '04/02/2026'"),
          "show tree=0 \"Doctors Professional Fee Voucher\" direct=0 modal=0 default"},
         false},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        // The recorder goes on collecting from item to item, so it is emptied to leave only this
        // row's calls.
        engine.calls.clear();
        // Box texts pile up over the whole test. Remembering the count lets mid(before) below pick
        // out the boxes of this row.
        const qsizetype before = boxes.texts().size();
        // The answer must be queued before the item runs, because the question is asked before
        // play returns.
        if (c.exportText) boxes.answerNext(ui::Answer::No);
        EXPECT_EQ(reportstest::launchOf(c.item).modeless, c.modeless);
        play(c.item, [&c](QWidget& form) {
            EXPECT_EQ(form.objectName(), c.windowName);
            EXPECT_EQ(form.windowTitle(), c.windowCaption);
            choose(form);
            ModalDriver::click(form, "cmdView");
        });
        // View must close the dialog in the modeless rows too.
        EXPECT_FALSE(dialogUp(c.item));
        // The whole list is compared, so a missing, extra or reordered open, sub or show call
        // fails the row.
        EXPECT_EQ(engine.calls, c.calls) << engine.calls.join("\n").toStdString();
        EXPECT_EQ(boxes.texts().mid(before),
                  c.exportText ? QStringList{"Do you wish to export the report?"} : QStringList());
    }
    // The text export of a report is named after its file and the day.
    EXPECT_EQ(printing::ExportFileName(QDir(reports).filePath("PerDoctorsReport.rpt"), printing::ExportFormat::Text,
                                       QDate(2026, 4, 2)),
              QDir(reports).filePath("PerDoctorsReport04022026.txt"));
}

TEST_F(FormsTest, TheBatchDialogsTakeTheirBoxesAsTypedAndTheirDatesFromToday)
{
    reportstest::EngineRecorder engine;
    boxes.answerNext(ui::Answer::No);
    play(items::mnuUploadView, [this](QWidget& dv) {
        auto* batch = control<QLineEdit>(dv, "txtBatch");
        EXPECT_EQ(batch->text(), "");
        type(dv, "txtBatch", "12345678901");
        // Eleven characters cannot be typed; blanks and case stay as typed.
        EXPECT_EQ(batch->text(), "1234567890");
        // This text replaces the ten digits, as the parameter checked below holds nothing else.
        type(dv, "txtBatch", " ab 1");
        // Return must move the focus off the box.
        QTest::keyClick(batch, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), batch);
        ModalDriver::click(dv, "cmdView");
    });
    // Stops here when nothing was recorded, since the next line reads the first call.
    ASSERT_FALSE(engine.calls.isEmpty());
    // The leading blank reaches the report, unlike the blanks around the collector code, which are
    // dropped.
    EXPECT_TRUE(engine.calls[0].endsWith(", ' ab 1'] default")) << engine.calls[0].toStdString();

    engine.calls.clear();
    // Twenty-one characters: the voucher dialog's box must pass them whole, where txtBatch stops
    // at ten.
    const QString long20 = "DV-2026-03-0001-ABCDE";
    play(items::mnuDocVoucher, [&long20](QWidget& voucher) {
        for (const char* picker : {"dtpDVDate", "dtpReportDate(0)", "dtpReportDate(1)"})
            EXPECT_EQ(control<QDateEdit>(voucher, picker)->date(), QDate::currentDate()) << picker;
        control<QLineEdit>(voucher, "txtBatchNumber")->setText(long20);
        ModalDriver::click(voucher, "cmdView");
    });
    ASSERT_FALSE(engine.calls.isEmpty());
    // The pickers are left alone, so today stands in three places: from, to and, after the batch,
    // the DV date.
    const QString today = "'" + QDate::currentDate().toString("MM/dd/yyyy") + "'";
    EXPECT_TRUE(engine.calls[0].endsWith("[" + today + ", " + today + ", '" + long20 + "', " + today + "] default"))
        << engine.calls[0].toStdString();
}
