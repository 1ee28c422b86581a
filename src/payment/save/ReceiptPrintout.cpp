/*
 * Copies a filled ReceiptPrintout into the print object, field by field, and adds the printer name
 * from the session.
 */
#include "ReceiptPrintout.h"

#include "session/WorkingValues.h"

namespace payment {

void FillReceiptPrintout(printing::clsReceiptPrinting& printer, const ReceiptPrintout& p)
{
    // A field left unfilled is still handed over, as empty text or 0. The print lines are not set
    // here, and a field added to ReceiptPrintout needs its own setter call.
    printer.SetRoomID(p.roomID);
    printer.SetHospnum(p.hospnum);
    printer.SetAddress(p.address);
    printer.SetCompany(p.company);
    printer.SetDcrDate(p.dcrDate);
    printer.SetPayor(p.payor);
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

} // namespace payment
