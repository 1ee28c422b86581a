#include "ReceiptPrinting.h"

#include "payment/entry/PaymentModes.h"

#include "services/CurrentUserValues.h"
#include "session/WorkingValues.h"

namespace payment {

namespace {

void print(const ReceiptSave& save, const ReceiptSave::ReceiptToPrint& receipt)
{
    const ReceiptEntry& entry = save.Entry();
    printing::clsReceiptPrinting printer;
    if (receipt.bufferEmptied) printer.KeepConnect(session::Working().DBConnection);
    else printer.SetConnect(session::Working().DBConnection);
    printer.SetUserID(services::CurrentEmployeeCode());
    printer.SetLines(receipt.lines);
    printer.SetCashMode(PaymentModeMark(entry.cashAmount));
    printer.SetCheckMode(PaymentModeMark(entry.checkAmount));
    printer.SetCreditCardMode(PaymentModeMark(entry.cardAmount));
    printer.SaveBuffer();
    printer.SetReceiptNum(receipt.receiptNumber);
    printer.SetPayor(save.Payor());
    if (const std::optional<ReceiptPrintout> details = save.PrintoutDetails(receipt.netTotal))
        FillReceiptPrintout(printer, *details);
    printer.SetDirectPrint(receipt.directPrint);
    printer.PrintReceipt();
}

} // namespace

void PrintReceipts(ReceiptSave& save, SaveResult& result)
{
    if (result.outcome != SaveOutcome::Saved) return;
    for (const ReceiptSave::ReceiptToPrint& receipt : save.ReceiptsToPrint()) {
        try {
            print(save, receipt);
        } catch (const std::exception& e) {
            result.unprinted << receipt.receiptNumber;
            if (result.error.isEmpty()) result.error = QString::fromStdString(e.what());
        }
    }
    result.outcome = result.unprinted.isEmpty() ? SaveOutcome::Saved : SaveOutcome::SavedNotPrinted;
}

SaveResult SaveAndPrintReceipts(ReceiptSave& save)
{
    SaveResult result = save.StoreReceipt();
    PrintReceipts(save, result);
    return result;
}

void FillReceiptPrintout(printing::clsReceiptPrinting& printer, const ReceiptPrintout& p)
{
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
