// The listing reports of the "Re&ports" menu, a row each: lists of receipts
// and documents over a date or a period.
#include "ReportLaunches.h"

#include "platform/db/Error.h"
#include "platform/report/ReportError.h"
#include "platform/ui/MessageBox.h"
#include "printing/ReportExport.h"
#include "services/ShiftLists.h"
#include "session/ReportItems.h"
#include "session/Screens.h"
#include "session/WorkingValues.h"

#include <QApplication>
#include <QMdiArea>
#include <QWidget>

namespace reports {
namespace {

namespace items = session::items;

const session::WorkingValues& w() { return session::Working(); }

// The last hundredth of a second of the day: the credit memos and refund
// vouchers are stamped with their time, and the whole end day counts.
QString endOfDay(const Choice& c) { return c.Text("EndDate") + " 23:59:59.99"; }

QString mainWindowCaption()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmMainCashier") return top->windowTitle();
    if (QMdiArea* area = session::Screens::area()) return area->window()->windowTitle();
    return {};
}

// The list of payments' own trap: any failure, from the dialog to the end of
// the export, ends the run with "Error occured: " and what failed, under the
// main window's caption. A viewer already shown stays.
void errorOccured(const std::function<void()>& run)
{
    QString description;
    try {
        run();
        return;
    } catch (const report::ReportError& e) {
        description = e.Description();
    } catch (const db::DbException& e) {
        description = e.Description();
    } catch (const std::exception& e) {
        description = QString::fromUtf8(e.what());
    }
    ui::MsgBox("Error occured: " + description, ui::Buttons::OKOnly, ui::Icon::Critical, mainWindowCaption());
}

bool isQavrot() { return w().ClientName == "QAVROT"; }

Launch listOfPayments()
{
    // QAVROT's list runs to an end date and time: the dialog shows both.
    return {.item = items::mnuListOfPayments,
            .choose = FromDialog("frmReportDate"),
            .values = [](const Choice& c) -> QVariantList {
                if (isQavrot())
                    return {c.Text("SelectedDate"), c.Text("SelectedCollector"), w().HospitalAddress,
                            c.Text("EndDate") + " " + c.Text("EndTime")};
                return {w().HospitalAddress, c.Text("SelectedDate"), c.Text("SelectedCollector"),
                        services::ShiftTypeFlag()};
            },
            .file =
                [](const Choice&) {
                    return InFolder(session::Working().ReportPath,
                                    isQavrot() ? "IssuedORAll_QAVROT.rpt" : "Restricted_IssuedORAll.rpt");
                },
            .caption = "List of Payments",
            .afterShow =
                [](const QString& file) { printing::OfferReportExport(file, printing::ExportFormat::Spreadsheet); },
            .trap = errorOccured};
}

// The credit memo and refund voucher lists differ only in their file and caption.
Launch memoList(const QString& item, const QString& file, const QString& caption)
{
    return {.item = item,
            .choose = FromRangeDialog("frmReportDateRangeShift"),
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("StartDate"), endOfDay(c), w().HospitalName, w().HospitalAddress};
            },
            .file = InReportPath(file),
            .caption = caption};
}

// Both temporary receipt lists show under the same caption.
Launch temporaryReceiptList(const QString& item, const QString& file)
{
    return {.item = item,
            .choose = FromRangeDialog("frmSelectDateRange"),
            .values = [](const Choice& c) -> QVariantList {
                return {c.Text("StartDate"), c.Text("EndDate"), w().HospitalAddress};
            },
            .file = InReportPath(file),
            .caption = "Outstanding TR Request"};
}

// A period, a collector and the hospital's name and address.
QVariantList periodOfCollector(const Choice& c)
{
    return {c.Text("StartDate"), c.Text("EndDate"), c.Text("SelectedCollector"), w().HospitalName,
            w().HospitalAddress};
}

} // namespace

std::vector<Launch> ListingReportLaunches()
{
    return {
        listOfPayments(),
        {.item = items::mnuChecksReport,
         .choose = FromRangeDialog("frmReportDateRangeShift"),
         .values = periodOfCollector,
         .file = InReportPath("WithChecksReports.rpt"),
         .caption = "Checks Report"},
        memoList(items::mnuCM, "CreditMemoReport.rpt", "Credit Memo Report"),
        memoList(items::mnuRV, "RefundVoucherReport.rpt", "Refund Voucher Report"),
        temporaryReceiptList(items::mnuPostedTemporaryReceipts, "PostedTR.rpt"),
        temporaryReceiptList(items::mnuReportOutstandingTR, "OutstandingTR.rpt"),
        {.item = items::mnuListOfAssessments,
         .choose = FromRangeDialog("frmSelectDateRangeCollector"),
         .values = periodOfCollector,
         .file = InProgramFolder("CashAssessmentReport.rpt"),
         .caption = "List of Assessments"},
        {.item = items::mnuListOfPaymentsForVAT,
         .choose = FromDialog("frmSelectDate"),
         .values = [](const Choice& c) -> QVariantList { return {c.Text("SelectedDate"), w().HospitalAddress}; },
         .file = InProgramFolder("ListOfPaymentsForVAT.rpt"),
         .caption = "List of Payments for VAT"},
    };
}

} // namespace reports
