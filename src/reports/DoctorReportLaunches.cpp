// The doctors' reports of the "Doctor's Report" menu's "By Period" items and
// the batch reports of the "Re&ports" menu, a row each: the dialog stays up
// until the report opens, and the viewer shows once it has closed.
#include "ReportLaunches.h"

#include "printing/ReportExport.h"
#include "session/ReportItems.h"
#include "session/WorkingValues.h"

namespace reports {
namespace {

namespace items = session::items;

const session::WorkingValues& w() { return session::Working(); }

void offerTextExport(const QString& file) { printing::OfferReportExport(file, printing::ExportFormat::Text); }

// The period, encoder and the hospital's name and address.
QVariantList periodOfEncoder(const Choice& c)
{
    return {c.Text("StartDate"), c.Text("EndDate"), c.Text("SelectedCollector"), w().HospitalName,
            w().HospitalAddress};
}

// The per-receipt lists and the doctor's copy.
Launch byPeriod(const QString& item, const QString& dialog, const QString& file, const QString& caption)
{
    return {.item = item,
            .dialogUntilOpened = dialog,
            .values = [](const Choice& c) { return periodOfEncoder(c) << c.Text("TaxFlag"); },
            .file = InReportPath(file),
            .caption = caption,
            .hourglass = false};
}

Launch perDoctorPerRange()
{
    return {.item = items::mnuPerDoc,
            .dialogUntilOpened = "frmPerDoctorPerOR",
            .values = [](const Choice& c) { return periodOfEncoder(c) << EmployeeName() << c.Text("TaxFlag"); },
            .file = InReportPath("PerDoctorsReport.rpt"),
            .subreports = [](const Choice& c) -> std::vector<Subreport> {
                const QVariantList nine = periodOfEncoder(c) << EmployeeName() << QString() << QString()
                                                             << c.Text("TaxFlag");
                return {{"WithoutBankAccount", nine}, {"WithBankAccount", nine}};
            },
            .caption = "List of Payments - Per Doctor",
            .hourglass = false,
            .afterShow = offerTextExport};
}

// What the batch dialog beside the main window shows: the uploaded list or
// the refund vouchers of a batch; the two differ only in their file.
enum class ReportVoucherType { UploadedReport = 1, RefundVouchers = 2 };

Launch batchReport(const QString& item, ReportVoucherType type)
{
    const QString file = type == ReportVoucherType::UploadedReport ? "PerDoctorsReportUploaded_UB.rpt"
                                                                   : "rptPostedRefundVoucher.rpt";
    return {.item = item,
            .dialogUntilOpened = "frmDVNumber",
            .modeless = true,
            .values = [](const Choice& c) -> QVariantList {
                return {w().HospitalName, w().HospitalAddress, EmployeeName(), c.Text("Batch")};
            },
            .file = InReportPath(file),
            .caption = "List of Payments - Per Doctor (UPLOADED)",
            .hourglass = false,
            .afterShow = offerTextExport};
}

Launch professionalFeeVoucher()
{
    // The DV date goes last, though it stands above the period.
    return {.item = items::mnuDocVoucher,
            .dialogUntilOpened = "frmReportProfVoucher",
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("StartDate"), c.Text("EndDate"), c.Text("Batch"), c.Text("DVDate")};
            },
            .file = InReportPath("ReportDoctorsProfessionalFeeVoucher.rpt"),
            .caption = "Doctors Professional Fee Voucher",
            .hourglass = false};
}

} // namespace

std::vector<Launch> DoctorReportLaunches()
{
    Launch copy = byPeriod(items::mnuByDoc, "frmDoctorsCopy", "DoctorsCopyReport.rpt", "Doctor's Copy");
    copy.groupTree = true;
    return {perDoctorPerRange(),
            copy,
            byPeriod(items::mnuPO, "frmSortedPerOR", "PerORDoctorsReport.rpt", "Per OR Doctor's Report"),
            byPeriod(items::mnuPOByDoctor, "frmSortedPerOR", "PerORDoctorsReport_ByDoctor.rpt",
                     "Per OR Doctor's Report"),
            professionalFeeVoucher(),
            batchReport(items::mnuUploadView, ReportVoucherType::UploadedReport),
            batchReport(items::mnuRefund, ReportVoucherType::RefundVouchers)};
}

} // namespace reports
