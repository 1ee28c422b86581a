// The doctors' report forms and the batch report dialogs: what each hands
// the report engine for what the cashier chose, and what its window is.
#include "FormsFixture.h"

#include "printing/ReportExport.h"

#include <QDateEdit>

using namespace formstest;
using doctors::DoctorReportForm;
using doctors::DoctorReportRun;

namespace {

using Subreports = std::vector<std::pair<QString, QVariantList>>;

struct FormCase
{
    const char* name;
    QWidget* (*make)();
    const char* property;  // set as the menu item sets it; nullptr: never set
    QVariant value;
    const char* windowName;
    QString windowCaption;
    QString file;
    QVariantList values;
    Subreports subreports;
    QString caption;
    bool groupTree;
    bool exportText;
};

// The choices of the cases below: March 2026, the encoder typed with
// blanks around it, the batch "2026-03-01" (ten characters), the DV date
// 04/02/2026.
void choose(QWidget& form)
{
    if (auto* from = form.findChild<QDateEdit*>("dtpReportDate(0)")) from->setDate(QDate(2026, 3, 1));
    if (auto* to = form.findChild<QDateEdit*>("dtpReportDate(1)")) to->setDate(QDate(2026, 3, 31));
    if (auto* code = form.findChild<QLineEdit*>("txtCollectorID")) code->setText(" 2001 ");
    if (auto* batch = form.findChild<QLineEdit*>("txtBatch")) batch->setText("2026-03-01");
    if (auto* batch = form.findChild<QLineEdit*>("txtBatchNumber")) batch->setText("2026-03-01");
    if (auto* dv = form.findChild<QDateEdit*>("dtpDVDate")) dv->setDate(QDate(2026, 4, 2));
}

} // namespace

TEST_F(FormsTest, EachFormsFileValuesSubreportsCaptionGroupTreeAndExport)
{
    const QString user = session::Working().CurrentUser->EmployeeName();
    ASSERT_FALSE(user.isEmpty());
    const QString m1 = "03/01/2026", m31 = "03/31/2026";
    const QVariantList six = {m1, m31, "2001", Hospital, Address, "W"};
    const QVariantList nine = {m1, m31, "2001", Hospital, Address, user, "", "", "W"};
    const QVariantList batch = {Hospital, Address, user, "2026-03-01"};
    const QString uploaded = "List of Payments - Per Doctor (UPLOADED)";
    const FormCase cases[] = {
        {"sorted per OR", doctors::NewSortedPerOR, "FormType", "A", "frmSortedPerOR", "", "PerORDoctorsReport.rpt",
         six, {}, "Per OR Doctor's Report", false, false},
        {"sorted per OR by doctor", doctors::NewSortedPerOR, "FormType", "B", "frmSortedPerOR", "",
         "PerORDoctorsReport_ByDoctor.rpt", six, {}, "Per OR Doctor's Report", false, false},
        {"any type but A", doctors::NewSortedPerOR, "FormType", "a", "frmSortedPerOR", "",
         "PerORDoctorsReport_ByDoctor.rpt", six, {}, "Per OR Doctor's Report", false, false},
        {"no type", doctors::NewSortedPerOR, nullptr, {}, "frmSortedPerOR", "", "PerORDoctorsReport_ByDoctor.rpt",
         six, {}, "Per OR Doctor's Report", false, false},
        {"doctor's copy", doctors::NewDoctorsCopy, nullptr, {}, "frmDoctorsCopy", "", "DoctorsCopyReport.rpt", six,
         {}, "Doctor's Copy", true, false},
        {"per doctor", doctors::NewPerDoctorPerOR, nullptr, {}, "frmPerDoctorPerOR", "", "PerDoctorsReport.rpt",
         {m1, m31, "2001", Hospital, Address, user, "W"}, {{"WithoutBankAccount", nine}, {"WithBankAccount", nine}},
         "List of Payments - Per Doctor", false, true},
        {"uploaded report", doctors::NewDVNumber, "ReportVoucherType", 1, "frmDVNumber", "Enter Batch Number",
         "PerDoctorsReportUploaded_UB.rpt", batch, {}, uploaded, false, true},
        {"refund vouchers", doctors::NewDVNumber, "ReportVoucherType", 2, "frmDVNumber", "Enter Batch Number",
         "rptPostedRefundVoucher.rpt", batch, {}, uploaded, false, true},
        {"type never set", doctors::NewDVNumber, nullptr, {}, "frmDVNumber", "Enter Batch Number",
         "rptPostedRefundVoucher.rpt", batch, {}, uploaded, false, true},
        {"professional fee voucher", doctors::NewReportProfVoucher, nullptr, {}, "frmReportProfVoucher",
         "Doctors Professional Fees Voucher", "ReportDoctorsProfessionalFeeVoucher.rpt",
         {m1, m31, "2026-03-01", "04/02/2026"}, {}, "Doctors Professional Fee Voucher", false, false},
    };
    const QString reports = session::Working().ReportPath;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        auto* form = qobject_cast<DoctorReportForm*>(window.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), c.windowName);
        EXPECT_EQ(form->windowTitle(), c.windowCaption);
        if (c.property) form->setProperty(c.property, c.value);
        choose(*form);
        const DoctorReportRun run = form->Run();
        EXPECT_EQ(run.file, QDir(reports).filePath(c.file));
        EXPECT_EQ(run.values, c.values);
        EXPECT_EQ(run.subreports, c.subreports);
        EXPECT_EQ(run.caption, c.caption);
        EXPECT_EQ(run.groupTree, c.groupTree);
        EXPECT_EQ(run.exportText, c.exportText);
        if (c.exportText) {
            EXPECT_EQ(printing::ExportFileName(run.file, printing::ExportFormat::Text, QDate(2026, 4, 2)),
                      QDir(reports).filePath(QString(c.file).chopped(4) + "04022026.txt"));
        }
    }
}

TEST_F(FormsTest, TheBatchDialogsTakeTheirBoxesAsTypedAndTheirDatesFromToday)
{
    std::unique_ptr<QWidget> dv(doctors::NewDVNumber());
    auto* batch = control<QLineEdit>(*dv, "txtBatch");
    EXPECT_EQ(batch->text(), "");
    dv->show();
    type(*dv, "txtBatch", "12345678901");
    // Eleven characters cannot be typed; blanks and case stay as typed.
    EXPECT_EQ(batch->text(), "1234567890");
    type(*dv, "txtBatch", " ab 1");
    EXPECT_EQ(static_cast<DoctorReportForm*>(dv.get())->Run().values.value(3), " ab 1");
    QTest::keyClick(batch, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), batch);

    std::unique_ptr<QWidget> voucher(doctors::NewReportProfVoucher());
    for (const char* picker : {"dtpDVDate", "dtpReportDate(0)", "dtpReportDate(1)"})
        EXPECT_EQ(control<QDateEdit>(*voucher, picker)->date(), QDate::currentDate()) << picker;
    const QString long20 = "DV-2026-03-0001-ABCDE";
    control<QLineEdit>(*voucher, "txtBatchNumber")->setText(long20);
    EXPECT_EQ(static_cast<DoctorReportForm*>(voucher.get())->Run().values.value(2), long20);
}
