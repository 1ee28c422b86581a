/*
 * Reprints a stored receipt in two stages. CheckReceiptNumber normalises the number, looks up its
 * header and remembers the number and payor. Reprint then gathers the rest: the payment and payor
 * details through m_orInfo and m_otherInfo, the pharmacy flag, the discount and the charge slips.
 * All of it goes into one clsReceiptPrinting object, where the detail lines and mode marks are set
 * before SaveBuffer and the header values before PrintReceipt. cmdView_Click lets Reprint run only
 * for a number that has passed the check.
 */
#include "frmReceiptEntry.h"

#include "clsReceiptPrinting.h"
#include "modReports.h"

#include "session/WorkingValues.h"
#include "lookups/clsOfficialReceipt.h"
#include "platform/text/SqlText.h"
#include "platform/ui/EntryBehaviour.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/FormKit.h"
#include "suite/clsCurrentUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace printing {

namespace {

db::ConnectionPtr componentConnection()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->SQLConnection() : nullptr;
}

// Without a current user the code is empty, so the callers need no test of their own.
QString employeeCode()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeCode() : QString();
}

QString employeeName()
{
    const auto& user = session::Working().CurrentUser;
    return user ? user->EmployeeName() : QString();
}

} // namespace

frmReceiptEntry::frmReceiptEntry(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReceiptEntry");
    setWindowTitle("Select Receipt");

    auto* Label1 = ui::named<QLabel>(this, "Label1", "Enter Receipt #");
    txtReceipt = new QLineEdit("OR", this);
    txtReceipt->setObjectName("txtReceipt");
    chkLogo = ui::named<QCheckBox>(this, "chkLogo", "With LOGO");
    chkLogo->setVisible(false);
    cmdView = ui::named<QPushButton>(this, "cmdView", "&View");
    // With autoDefault off, the dialog does not click View when Enter is pressed in the number
    // box.
    cmdView->setAutoDefault(false);
    cmdClose = ui::named<QPushButton>(this, "cmdClose", "&Close");
    cmdClose->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkLogo);
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(txtReceipt);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    // Capitals, Enter moving on, the focus colour.
    ui::EntryBehaviour::install(this);
    // Leaving the box for any control but Close checks the number.
    ui::LeaveCheck::on(txtReceipt, [this] { return CheckReceiptNumber(); }).skipCheckFor(cmdClose);
    // The cursor goes behind the "OR" already in the box, so the cashier types just the rest of
    // the number.
    txtReceipt->setFocus();
    txtReceipt->setCursorPosition(int(txtReceipt->text().size()));
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmReceiptEntry::CheckReceiptNumber()
{
    // Typing 12345 turns both the box and the lookup into OR12345; a number that already starts
    // with OR is left as it is. Writing it back matters, because cmdView_Click and Reprint read
    // the box again.
    QString number = txtReceipt->text();
    if (!number.startsWith("OR")) {
        number = "OR" + number;
        txtReceipt->setText(number);
    }
    // The earlier pass is forgotten before the lookup, so a refused number, or a lookup that ends
    // in an error, cannot leave an old number counted as checked.
    m_checkedNumber.clear();
    // Stays false unless the last branch below is reached; the lambda sets it by reference, so the
    // launcher has to run it before returning.
    bool ok = false;
    RunReportLauncher([&] {
        lookups::clsOfficialReceipt header;
        header.RetrieveReceipt(number);
        if (header.RefNum().isEmpty()) {
            ui::MsgBox("Receipt # " + number + " is not found on file.");
        } else if (header.Status() == "C") {
            ui::MsgBox("Receipt # " + number + " is already cancelled.");
        } else {
            // Payor and number are set together, so m_payor belongs to the receipt in
            // m_checkedNumber. Reprint takes the payor from here.
            m_payor = header.PaymentFrom();
            m_checkedNumber = number;
            ok = true;
        }
    });
    return ok;
}

void frmReceiptEntry::cmdView_Click()
{
    // A number that passed when the cashier left the box is not looked up again. If the text
    // differs from the checked one, the check runs now, and a refusal returns the focus to the
    // box.
    if (txtReceipt->text() != m_checkedNumber && !CheckReceiptNumber()) {
        txtReceipt->setFocus();
        return;
    }
    RunReportLauncher([this] { Reprint(); });
}

void frmReceiptEntry::Reprint()
{
    const QString number = txtReceipt->text();
    const QString safeNumber = text::SqlSafe(number);

    clsReceiptPrinting printing;
    printing.Connect(session::Working().DBConnection);
    printing.UserID(employeeCode());

    // The order matters: LoadOtherInfo needs the IDNum that LoadORInfo has just read.
    LoadORInfo(number);
    LoadOtherInfo(m_orInfo.IDNum);

    bool isPharmacy = false;
    {
        // Each query has its own block, so its recordset is gone before the next one opens. No row
        // here counts as not pharmacy.
        const db::Recordset rs = componentConnection()->OpenRecordset(
            "Select Billing.dbo.fn_CheckPHRevenue('" + safeNumber + "') as isPharmacy");
        isPharmacy = !rs.Eof() && rs.Fields("isPharmacy").Boolean();
    }
    QString discountRevenue, assessmentNumber;
    {
        // A receipt without a row here keeps both texts empty, and they are passed on that way
        // below.
        const db::Recordset rs = componentConnection()->OpenRecordset(
            "Billing..sp_Cash_GetDiscountRevenue '" + text::SqlSafe(number.trimmed()) + "'");
        if (rs.RecordCount() > 0) {
            discountRevenue = rs.Fields("RevenueID").Text();
            assessmentNumber = rs.Fields("AssessmentNum").Text();
        }
    }
    {
        db::Recordset rs = session::Working().DBConnection->OpenRecordset(
            "select * from BILLING..tbCashChargeSlips where RefNum = '" + safeNumber + "'");
        // Each charge slip becomes one detail line under this receipt's number; a receipt without
        // slips adds none.
        for (; !rs.Eof(); rs.MoveNext())
            printing.AddDetail("", rs.Fields("ChargeSlip").Text(), rs.Fields("Particulars").Text(),
                               rs.Fields("NetAmount").Money(), number, rs.Fields("TransactionType").Text(), 1, {}, "",
                               {}, {}, {});
    }
    // A mode is marked when its amount is not zero, so a split payment gets several marks: cash
    // 500, check 0 and card 200 give "*", "" and "*".
    printing.CashMode(m_orInfo.CashAmount != 0 ? "*" : "");
    printing.CheckMode(m_orInfo.CheckAmount != 0 ? "*" : "");
    printing.CreditCardMode(m_orInfo.CardAmount != 0 ? "*" : "");
    printing.SaveBuffer();

    printing.RoomID(m_otherInfo.RoomID);
    printing.Hospnum(m_otherInfo.Hospnum);
    printing.Address(m_otherInfo.Address);
    printing.Company(m_otherInfo.Company);
    printing.DcrDate(m_otherInfo.DcrDate);
    printing.ReceiptNum(number);
    printing.Payor(m_payor);
    printing.PayMode("CASH");
    printing.CheckNo(m_orInfo.CheckNum);
    printing.CheckDate("");
    printing.Bank(m_orInfo.Bank);
    printing.CashAmount(m_orInfo.CashAmount);
    printing.CheckAmount(m_orInfo.CheckAmount);
    printing.CardAmount(m_orInfo.CardAmount);
    printing.ApprovalNumber(m_orInfo.ApprovalNum);
    printing.Cashier(employeeName());
    printing.UserID(employeeCode());
    printing.AssessNum(assessmentNumber);
    printing.DirectPrint(false);
    printing.PrinterName(session::Working().PrinterName);
    printing.isPharma(isPharmacy);
    printing.DiscountCode(discountRevenue);
    printing.Reprint(chkLogo->isChecked());
    printing.TransDate(m_orInfo.TransDate);
    printing.PrintReceipt();
}

} // namespace printing
