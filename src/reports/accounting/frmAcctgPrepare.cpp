/*
 * Lets the user pick a day, checks it against the accounting link table and runs the stored
 * procedure that hands over its cash receipts. The leave check on the date picker and the process
 * button both go through IsReportDateOpen, which reads the day from the picker each time. Database
 * work runs inside RunReportLauncher, whose false result means that the work failed and the window
 * stays as it is.
 */
#include "frmAcctgPrepare.h"

#include "reports/ReportLaunch.h"
#include "reports/ReportWindows.h"

#include "platform/db/Connection.h"
#include "platform/text/Format.h"
#include "platform/ui/EnterKeys.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "printing/modReports.h"
#include "session/WorkingValues.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

// Rows of other batch types on the same day do not count. The month is written first and padded,
// so the fifth of March begins "03/05".
QString AcctgLinkQuery(QDate day)
{
    return "select * from accounting..tbAcctgLink where BatchDate = '" + text::Format(day, "MM/dd/yyyy")
           + "' and BatchType = 'CR'";
}

QString AcctgCashReceiptsStatement(QDate day)
{
    return "Billing..spAcctg_CashReceipts '" + text::Format(day, "MM/dd/yyyy") + "'";
}

frmAcctgPrepare::frmAcctgPrepare(QWidget* parent) : QDialog(parent)
{
    SetUpReportDialog(this, "frmAcctgPrepare", "Prepare Data for Accounting");

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* dateFrame = new QGroupBox("Select Report Date", this);
    dtpReportDate_ = ui::named<QDateEdit>(dateFrame, "dtpReportDate");
    dtpReportDate_->setDisplayFormat("MM/dd/yyyy");
    dtpReportDate_->setCalendarPopup(true);
    (new QHBoxLayout(dateFrame))->addWidget(dtpReportDate_);
    left->addWidget(dateFrame);
    auto* notes = new QGroupBox("Notes", this);
    auto* note = new QLabel("Select the report date to be processed by Accounting Cash Receipts Book.", notes);
    note->setWordWrap(true);
    (new QHBoxLayout(notes))->addWidget(note);
    left->addWidget(notes);
    layout->addLayout(left);

    auto* options = new QGroupBox("Options", this);
    auto* buttons = new QVBoxLayout(options);
    cmdProcess_ = ui::named<QPushButton>(options, "cmdProcess", "&Process");
    cmdExit_ = ui::named<QPushButton>(options, "cmdExit", "E&xit");
    for (QPushButton* b : {cmdProcess_, cmdExit_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addWidget(options);

    new ui::EnterMovesOn(dtpReportDate_);
    // Exit is exempt from the check; otherwise a user standing on a day already taken in could not
    // leave the window by that button.
    ui::LeaveCheck::on(dtpReportDate_, [this] { return IsReportDateOpen(); }).skipCheckFor(cmdExit_);
    connect(cmdProcess_, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);

    // Proposes the day before the cut-off: a cut-off on the first of a month gives the last day of
    // the month before.
    dtpReportDate_->setDate(session::Working().CutOffDate.date().addDays(-1));
}

bool frmAcctgPrepare::IsReportDateOpen()
{
    // Starts as false and is set inside the lambda, which reaches it by reference.
    bool open = false;
    // A day that cannot be checked is not handed over; the error says why.
    if (!printing::RunReportLauncher([&] {
            db::Recordset link = session::programConnection().OpenRecordset(AcctgLinkQuery(dtpReportDate_->date()));
            // Eof is tested first, so the field is not read when the day has no row. A row whose
            // status is null still counts as open.
            open = link.Eof() || link.Fields("Status").IsNull();
            link.Close();
        }))
        return false;
    if (!open) ui::MsgBox("Cannot proceed because this report has already been entered in the books.");
    return open;
}

void frmAcctgPrepare::cmdProcess_Click()
{
    // Checked again here: the picker's check runs only when the focus leaves
    // it, and the day may have been taken in since.
    if (!IsReportDateOpen()) {
        // The user has already been told why by IsReportDateOpen, so the focus just goes back to
        // the picker for another day.
        dtpReportDate_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool processed = printing::RunReportLauncher([this] {
        // Lives until the lambda ends, so the busy state is over before the message below appears.
        ui::Hourglass busy;
        session::programConnection().Execute(AcctgCashReceiptsStatement(dtpReportDate_->date()));
    });
    // After a failure the window stays open with the day still chosen, so the user can try again.
    if (!processed) return;
    ui::MsgBox("Report date has been processed.", ui::Buttons::OKOnly, ui::Icon::Information);
    accept();
}

} // namespace reports
