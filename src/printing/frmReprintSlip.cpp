/*
 * Builds a dialog that takes a number and opens a report for it, a credit memo or an assessment
 * slip depending on the ReportType property. View has the report engine open the file under a
 * launcher that shows errors, then closes the dialog and shows the viewer. ReportType is read at
 * that click, so it must be set before; left at 0 it gives the assessment slip.
 */
#include "frmReprintSlip.h"

#include "modReports.h"

#include "session/WorkingValues.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/EnterKeys.h"
#include "suite/clsCurrentUser.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/FormKit.h"

#include <QDir>
#include <QGridLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace printing {

frmReprintSlip::frmReprintSlip(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReprintSlip");
    setWindowTitle("Assessment Slip Reprinting");

    auto* caption = ui::named<QLabel>(this, "Label3(0)", "Assessment #: ");
    txtRefNum = ui::box(this, "txtRefNum");
    txtRefNum->setMaxLength(10);
    auto* hint = ui::named<QLabel>(this, "Label3(2)", "Enter Assessment Number  or <ESC>/Cancel to exit");
    cmdView = ui::named<QPushButton>(this, "cmdView", "&View");
    cmdView->setDefault(true);
    cmdClose = ui::named<QPushButton>(this, "cmdClose", "&Close");
    // A focused auto-default button becomes the dialog's default, so without this Close would
    // replace View while it had the focus.
    cmdClose->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(txtRefNum, 0, 1);
    layout->addWidget(hint, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 2, 0, 1, 2);

    ui::EntryBehaviour::install(this);
    // Enter in the number box clicks the default button View.
    new ui::EnterClicks(txtRefNum, cmdView);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

QVariantList frmReprintSlip::CreditMemoValues(const QString& number)
{
    // A reprint is always of the kind "against an official receipt"; the
    // hospital's name and address go with it as on the first printing.
    return {number, 2, QString("REPRINT"), session::Working().HospitalName, session::Working().HospitalAddress};
}

QVariantList frmReprintSlip::AssessSlipValues(const QString& number)
{
    // With nobody logged in the third value is an empty string, so the list keeps its three
    // positions.
    const auto& user = session::Working().CurrentUser;
    return {number, session::Working().HospitalAddress, user ? user->EmployeeName() : QString()};
}

void frmReprintSlip::cmdView_Click()
{
    const QString number = txtRefNum->text();
    const bool creditMemo = m_reportType == 1;
    // File, title and value list must follow the same test, because values go to parameters by
    // position: type 1 gives CreditMemo.rpt five values, type 0 gives AssessSlip.rpt three.
    const QString file = QDir(session::Working().ReportPath).filePath(creditMemo ? "CreditMemo.rpt" : "AssessSlip.rpt");
    const QString title = creditMemo ? "Credit Memo" : "Assessment Slip";

    bool opened = false;
    {
        ui::Hourglass busy;
        opened = RunReportLauncher([&] {
            OpenReport("Billing", file, creditMemo ? CreditMemoValues(number) : AssessSlipValues(number));
        });
    }
    // The launcher has already shown the error; the dialog stays up with its number for another
    // try.
    if (!opened) return;
    // Closed before the non-modal viewer appears, so a failure to show the report leaves no dialog
    // to return to.
    accept();
    RunReportLauncher([&] { ShowReport(false, title, false, false); });
}

} // namespace printing
