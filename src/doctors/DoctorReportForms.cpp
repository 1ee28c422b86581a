/*
 * Describes five report windows as designs and hands each to a new DoctorReportForm. Three share
 * periodForm and draw their values from the period part; the other two are fixed dialogs that
 * bring their own fields. The run functions are called when the report is requested, so they read
 * the fields, the form's properties and the session's working values as they stand then. The
 * engine receives the values as plain lists, so their order and number must match what the report
 * file expects. The forms are created without a parent, so the caller has to see to their
 * lifetime.
 */
#include "DoctorReportForms.h"

#include "DoctorReportForm.h"
#include "PeriodEncoderPart.h"

#include "selection/SelectionTexts.h"
#include "session/WorkingValues.h"
#include "suite/clsCurrentUser.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace doctors {
namespace {

// The folder is read from the session at each call, so a changed ReportPath applies to the next
// run.
QString inReports(const QString& file) { return QDir(session::Working().ReportPath).filePath(file); }

QString employeeName()
{
    // With no current user the name is empty, so the value still takes its place in the list and
    // the ones after it do not shift.
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

// The values of the per-receipt and doctor's copy reports.
QVariantList periodValues(const PeriodEncoderPart& p)
{
    // The position of each entry carries its meaning: inserting or swapping one would hand the
    // report wrong values.
    const session::WorkingValues& w = session::Working();
    return {p.StartDate(), p.EndDate(), p.Encoder(), w.HospitalName, w.HospitalAddress, p.TaxFlag()};
}

DoctorReportDesign periodForm(const QString& name)
{
    // Relies on the defaults of the design for the report frame and the period part, which is why
    // the run functions built on it may dereference Period(). The caller still has to set run, as
    // the form calls it unchecked.
    DoctorReportDesign d;
    d.name = name;
    d.shiftList = true;
    return d;
}

QLineEdit* textBox(DoctorReportForm& form, QGridLayout& grid, const QString& name, const QString& label, int row)
{
    // The label goes in column 0 and the box in column 1. The form is the parent of both and
    // deletes them.
    auto* box = new QLineEdit(&form);
    box->setObjectName(name);
    grid.addWidget(new QLabel(label, &form), row, 0);
    grid.addWidget(box, row, 1);
    return box;
}

QDateEdit* datePicker(DoctorReportForm& form, QGridLayout& grid, const QString& name, const QString& label,
                      int row, int column)
{
    // Takes two grid columns, the label in the given one and the picker in the next, so a second
    // picker on the same row starts two columns further on.
    QDateEdit* picker = ReportDatePicker(&form, name);
    grid.addWidget(new QLabel(label, &form), row, column);
    grid.addWidget(picker, row, column + 1);
    return picker;
}

QString dateOf(const DoctorReportForm& form, const QString& picker)
{
    // The picker is dereferenced unchecked, so the name must be exactly one that the design's
    // fields function created.
    return selection::DateText(form.control<QDateEdit>(picker)->date());
}

} // namespace

QWidget* NewSortedPerOR()
{
    DoctorReportDesign d = periodForm("frmSortedPerOR");
    d.run = [](const DoctorReportForm& f) {
        // The property is read at run time, so the caller can set it after creating the form. The
        // comparison is exact: an unset property or a lower-case "a" selects the report by doctor.
        const bool byReceipt = f.property("FormType").toString() == QLatin1String("A");
        return DoctorReportRun{
            inReports(byReceipt ? "PerORDoctorsReport.rpt" : "PerORDoctorsReport_ByDoctor.rpt"),
            periodValues(*f.Period()), {}, "Per OR Doctor's Report"};
    };
    return new DoctorReportForm(d);
}

QWidget* NewDoctorsCopy()
{
    DoctorReportDesign d = periodForm("frmDoctorsCopy");
    d.run = [](const DoctorReportForm& f) {
        DoctorReportRun run{inReports("DoctorsCopyReport.rpt"), periodValues(*f.Period()), {}, "Doctor's Copy"};
        run.groupTree = true;
        return run;
    };
    return new DoctorReportForm(d);
}

QWidget* NewPerDoctorPerOR()
{
    DoctorReportDesign d = periodForm("frmPerDoctorPerOR");
    d.run = [](const DoctorReportForm& f) {
        const PeriodEncoderPart& p = *f.Period();
        const session::WorkingValues& w = session::Working();
        // The shared start of both lists, six values. The main report adds the tax flag and gets
        // seven; each subreport adds two empty texts and the flag and gets nine. A change here
        // therefore shifts the values of all three.
        const QVariantList common = {p.StartDate(), p.EndDate(), p.Encoder(), w.HospitalName, w.HospitalAddress,
                                     employeeName()};
        const QVariantList nine = common + QVariantList{QString(), QString(), p.TaxFlag()};
        DoctorReportRun run{inReports("PerDoctorsReport.rpt"), common + QVariantList{p.TaxFlag()},
                            {{"WithoutBankAccount", nine}, {"WithBankAccount", nine}},
                            "List of Payments - Per Doctor"};
        run.exportText = true;
        return run;
    };
    return new DoctorReportForm(d);
}

QWidget* NewDVNumber()
{
    DoctorReportDesign d;
    d.name = "frmDVNumber";
    d.caption = "Enter Batch Number";
    d.frame = DoctorReportDesign::Frame::Fixed;
    // Without the part Period() is null, so the functions below may use only the form's own
    // fields.
    d.periodAndEncoder = false;
    d.fields = [](DoctorReportForm& f, QGridLayout& grid) {
        textBox(f, grid, "txtBatch", "Batch Number:", 0)->setMaxLength(10);
    };
    // Looks up the box by the name given in fields, which has run by the time load is called.
    d.load = [](DoctorReportForm& f) { f.control<QLineEdit>("txtBatch")->clear(); };
    d.enterMovesOn = {"txtBatch"};
    d.run = [](const DoctorReportForm& f) {
        const session::WorkingValues& w = session::Working();
        // An unset property converts to 0 and so selects the refund voucher report; only 1 selects
        // the uploaded one.
        const bool uploaded = f.property("ReportVoucherType").toInt() == 1;
        DoctorReportRun run{inReports(uploaded ? "PerDoctorsReportUploaded_UB.rpt" : "rptPostedRefundVoucher.rpt"),
                            {w.HospitalName, w.HospitalAddress, employeeName(),
                             f.control<QLineEdit>("txtBatch")->text()},
                            {},
                            "List of Payments - Per Doctor (UPLOADED)"};
        run.exportText = true;
        return run;
    };
    return new DoctorReportForm(d);
}

QWidget* NewReportProfVoucher()
{
    DoctorReportDesign d;
    d.name = "frmReportProfVoucher";
    d.caption = "Doctors Professional Fees Voucher";
    d.frame = DoctorReportDesign::Frame::Fixed;
    d.periodAndEncoder = false;
    d.fields = [](DoctorReportForm& f, QGridLayout& grid) {
        // No field of this design is listed in enterMovesOn, so Enter in them neither moves the
        // focus nor runs the report.
        textBox(f, grid, "txtBatchNumber", "DV No.(Batch)", 0);
        datePicker(f, grid, "dtpDVDate", "DV Date ", 1, 0);
        datePicker(f, grid, "dtpReportDate(0)", "Report Date:", 2, 0);
        // Shares row 2 with the start date: that label and picker fill columns 0 and 1, these fill
        // 2 and 3.
        datePicker(f, grid, "dtpReportDate(1)", "to", 2, 2);
    };
    d.load = [](DoctorReportForm& f) {
        for (const char* picker : {"dtpDVDate", "dtpReportDate(0)", "dtpReportDate(1)"})
            f.control<QDateEdit>(picker)->setDate(QDate::currentDate());
    };
    // The batch goes as typed, untrimmed, and may be empty; neither the length nor the order of
    // the two dates is checked before the run.
    d.run = [](const DoctorReportForm& f) {
        // The DV date goes last, though it stands above the period.
        return DoctorReportRun{inReports("ReportDoctorsProfessionalFeeVoucher.rpt"),
                               {dateOf(f, "dtpReportDate(0)"), dateOf(f, "dtpReportDate(1)"),
                                f.control<QLineEdit>("txtBatchNumber")->text(), dateOf(f, "dtpDVDate")},
                               {},
                               "Doctors Professional Fee Voucher"};
    };
    return new DoctorReportForm(d);
}

} // namespace doctors
