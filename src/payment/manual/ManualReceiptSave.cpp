#include "ManualReceiptSave.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "services/CurrentUserValues.h"
#include "services/Module1.h"
#include "suite/clsCurrentUser.h"

namespace payment::manual {

QString ManualReceiptSave::MasterPaymentLetter() const
{
    return isCompanyPayment() ? "V" : paymentCode().left(1);
}

QString ManualReceiptSave::MasterInOut(bool closingSplit) const
{
    if (closingSplit) return text::IsNumeric(m_entry.idNum) ? "I" : "O";
    return ReceiptSave::MasterInOut(closingSplit);
}

ManualPrintout ManualReceiptSave::Printout(db::Currency netTotal) const
{
    const session::WorkingValues& w = session::Working();
    ManualPrintout p;
    p.roomID = isCompanyPayment() ? QString() : m_entry.payorRoomID;
    p.hospnum = m_entry.idNum;
    p.address = m_entry.payorAddress;
    p.company = m_entry.accountName;
    p.dcrDate = m_entry.payorDcrDate;
    p.payMode = "CASH";
    p.checkNo = m_entry.checkNum;
    p.bank = m_entry.draweeBank;
    p.card = m_entry.card;
    p.approvalNumber = m_entry.approval;
    p.cashier = w.CurrentUser ? w.CurrentUser->EmployeeName() : QString();
    p.userID = services::CurrentEmployeeCode();
    p.totalAmount = netTotal.toDouble();
    p.cashAmount = services::ToDouble(m_entry.cashAmount);
    p.checkAmount = services::ToDouble(m_entry.checkAmount);
    p.cardAmount = services::ToDouble(m_entry.cardAmount);
    p.cashTendered = services::ToDouble(m_entry.cashTendered);
    p.changeAmount = m_tenderedExcess.toDouble();
    const QString code = paymentCode();
    const bool ofPayor = code.startsWith('P') || code.startsWith('D') || code.startsWith('O') || code.startsWith('I');
    p.paymentOf = (ofPayor ? m_receiptParticulars + " of " + m_entry.payor : m_receiptParticulars).left(255);
    return p;
}

void ManualReceiptSave::FillPrintout(printing::clsReceiptPrinting& printer, const QString&, db::Currency netTotal)
{
    const ManualPrintout p = Printout(netTotal);
    printer.SetRoomID(p.roomID);
    printer.SetHospnum(p.hospnum);
    printer.SetAddress(p.address);
    printer.SetCompany(p.company);
    printer.SetDcrDate(p.dcrDate);
    printer.SetPayMode(p.payMode);
    printer.SetCheckNo(p.checkNo);
    printer.SetBank(p.bank);
    printer.SetTotalAmount(p.totalAmount);
    printer.SetCashAmount(p.cashAmount);
    printer.SetCheckAmount(p.checkAmount);
    printer.SetCardAmount(p.cardAmount);
    printer.SetCashTendered(p.cashTendered);
    printer.SetChangeAmount(p.changeAmount);
    printer.SetCard(p.card);
    printer.SetApprovalNumber(p.approvalNumber);
    printer.SetCashier(p.cashier);
    printer.SetUserID(p.userID);
    printer.SetPaymentOf(p.paymentOf);
    printer.SetPrinterName(session::Working().PrinterName);
}

} // namespace payment::manual
