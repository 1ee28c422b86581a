/*
 * Asks for a month, proposes the receipts used in it and opens the month's collection report.
 * Leaving the date picker runs LoadReceipts, which has the server prepare the month and fills the
 * receipts box; the view button takes whatever text is then in that box. Both paths first call
 * computeSelectedDate, so SelectedDate_ follows the picker at each use. The view step copies what
 * it needs, closes the window and only then runs the launch.
 */
#include "frmTotalMonthlyCollection.h"

#include "reports/ReportLaunch.h"
#include "reports/ReportWindows.h"

#include "platform/db/Connection.h"
#include "platform/ui/EnterKeys.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/FormKit.h"
#include "printing/modReports.h"
#include "selection/ReportPeriods.h"
#include "selection/SelectionTexts.h"
#include "services/Module1.h"
#include "session/WorkingValues.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

frmTotalMonthlyCollection::frmTotalMonthlyCollection(QWidget* parent) : QDialog(parent)
{
    SetUpReportDialog(this, "frmTotalMonthlyCollection", "Total Monthly Collection");

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    dtpReportDate_ = ui::named<QDateEdit>(this, "dtpReportDate");
    // Only month and year are shown, but the picker still holds a full date, which is why
    // computeSelectedDate goes back to the first of the month.
    dtpReportDate_->setDisplayFormat("MMMM yyyy");
    dtpReportDate_->setCalendarPopup(true);
    fields->addRow("Report Date:", dtpReportDate_);
    txtCollectorName_ = ReadOnlyBox(this, "txtCollectorName");
    fields->addRow("Head Cashier:", txtCollectorName_);
    txtReceipt_ = ui::box(this, "txtReceipt");
    fields->addRow("Receipts Used:", txtReceipt_);
    layout->addLayout(fields);

    const ViewButtons buttons = AddViewButtons(this, layout);
    cmdView_ = buttons.view;
    cmdCancel_ = buttons.cancel;

    new ui::EnterMovesOn(dtpReportDate_);
    new ui::EnterMovesOn(txtReceipt_);
    // Leaving the picker, for any control (Cancel too), never keeps the focus.
    ui::LeaveCheck::on(dtpReportDate_, [this] {
        LoadReceipts();
        return true;
    });
    connect(cmdView_, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    const QDate today = selection::DayOf(session::Working().ServerDate);
    // Without a valid server date the picker keeps its own starting date.
    if (today.isValid()) dtpReportDate_->setDate(today);
    // Run through the launcher so that a failed look-up leaves the name box empty and the window
    // can still be used.
    printing::RunReportLauncher(
        [this] { txtCollectorName_->setText(services::GetEmployeeFullName(session::Working().HeadCashierID)); });
}

void frmTotalMonthlyCollection::computeSelectedDate()
{
    // Any day in March gives the text beginning "03/01", so the server gets the same value
    // whichever day the picker holds.
    SelectedDate_ = selection::DateText(selection::FirstOfMonth(dtpReportDate_->date()));
}

void frmTotalMonthlyCollection::LoadReceipts()
{
    computeSelectedDate();
    printing::RunReportLauncher([this] {
        db::Connection& connection = session::programConnection();
        // Must run before the query below: spCash_GetReceipts is given no month, so the month
        // reaches the server through this call alone.
        connection.Execute("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '" + SelectedDate_ + "'");
        db::Recordset receipts = connection.OpenRecordset("BILLING..spCash_GetReceipts");
        // With no row the box keeps the text it has; a row with a null value empties it.
        if (!receipts.Eof()) {
            const db::Field used = receipts.Fields("Receipts");
            txtReceipt_->setText(used.IsNull() ? QString() : used.Text());
        }
        receipts.Close();
    });
}

void frmTotalMonthlyCollection::cmdView_Click()
{
    // Computed afresh from the picker, so the report's month does not depend on LoadReceipts
    // having run before.
    computeSelectedDate();
    const QString month = SelectedDate_;
    const QString headCashier = txtCollectorName_->text();
    // Cuts the text at the report's limit: of 300 characters the first 254 are sent, and the rest
    // is dropped without a message.
    const QString receipts = txtReceipt_->text().left(ReceiptsLength);
    const Launch report = {
        .values = [=](const Choice&) -> QVariantList {
            // The lambda holds copies of the month, name and receipts and does not touch the
            // window, so it can still run once the window is gone. The hospital's texts are read
            // when it runs.
            const session::WorkingValues& w = session::Working();
            return {w.HospitalName.toUpper(), w.HospitalAddress, month, headCashier, receipts};
        },
        .file = InReportPath("ReportTotalMonthlyCollection.rpt"),
        .caption = "Total Monthly Collection"};
    // Closes the dialog first, so that it no longer blocks the main window when the viewer opens
    // there.
    accept();
    RunLaunch(report);
}

} // namespace reports
