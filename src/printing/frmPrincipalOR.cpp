/*
 * Asks for a principal O.R. number, looks up its remittance and report dates in
 * BILLING..tbCashPrincipalOR, and passes them with the number to clsReceiptPrinting. The box opens
 * with the number held in the session's working values. Lookup and printing run in one
 * RunReportLauncher call, and the result of PrintPrincipal decides whether the not-found message
 * appears.
 */
#include "frmPrincipalOR.h"

#include "clsReceiptPrinting.h"
#include "modReports.h"

#include "session/WorkingValues.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/EnterKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "services/Module1.h"
#include "suite/clsCurrentUser.h"

#include <QFont>
#include <QFrame>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// A date column written "MM/dd/yyyy"; empty when Null.
QString dateText(const db::Field& field)
{
    // Month and day are padded to two digits, month first: 5 March 2024 becomes "03/05/2024".
    const auto date = field.DateTime();
    return date ? text::Format(*date, "MM/dd/yyyy") : QString();
}

} // namespace

frmPrincipalOR::frmPrincipalOR(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPrincipalOR");
    setWindowTitle("Principal O.R.");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* Label1 = ui::named<QLabel>(this, "Label1", "Enter Principal O.R.");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    txtPrincipalOR = new QLineEdit(session::Working().PrincipalOR, this);
    txtPrincipalOR->setObjectName("txtPrincipalOR");
    auto* Shape1 = ui::named<QFrame>(this, "Shape1");
    Shape1->setFrameShape(QFrame::HLine);
    cmdView = ui::named<QPushButton>(this, "cmdView", "&View");
    cmdView->setDefault(true);
    cmdClose = ui::named<QPushButton>(this, "cmdClose", "&Close");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(txtPrincipalOR);
    layout->addWidget(Shape1);
    layout->addLayout(buttons);
    // The hint is taken once the layout holds every control. expandedTo keeps the larger of each
    // side, so a hint of 250 x 110 gives a fixed 320 x 110.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

    // Typed letters become capitals; Esc closes through reject().
    ui::EntryBehaviour::install(this);
    // Enter in the number box clicks the default button View.
    new ui::EnterClicks(txtPrincipalOR, cmdView);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrincipalOR::cmdView_Click()
{
    RunReportLauncher([this] {
        const QString number = txtPrincipalOR->text();
        QString remittanceDate, reportDate;
        {
            // The block ends the recordset before the printing begins on the same connection.
            const db::Recordset rs = session::Working().DBConnection->OpenRecordset(
                "select * from BILLING..tbCashPrincipalOR where PrincipalOR = '" + text::SqlSafe(number) + "'");
            // A number without a row leaves both dates empty and still goes on to PrintPrincipal.
            if (!rs.Eof()) {
                remittanceDate = dateText(rs.Fields("RemitDate"));
                reportDate = dateText(rs.Fields("ReportDate"));
            }
        }
        clsReceiptPrinting printing;
        printing.Connect(session::Working().DBConnection);
        printing.ReceiptNum(txtPrincipalOR->text());
        printing.Hospnum("");
        // The mode is fixed here, and the check number, check date and bank go in empty.
        printing.PayMode("CASH");
        printing.CheckNo("");
        printing.CheckDate("");
        printing.Bank("");
        // The cashier named is the head cashier from the working values, while UserID below is the
        // user at work, or empty when there is none.
        printing.Cashier(services::GetEmployeeFullName(session::Working().HeadCashierID));
        const auto& user = session::Working().CurrentUser;
        printing.UserID(user ? user->EmployeeCode() : QString());
        if (!printing.PrintPrincipal(reportDate, remittanceDate))
            ui::MsgBox("Principal O.R. # " + number + " is not found on file.", ui::Buttons::OKOnly, ui::Icon::Exclamation);
    });
}

} // namespace printing
