/*
 * Prints receipts after they have been stored, one print object per receipt. SaveReceipt stores
 * and then hands the result to PrintReceipts, which works through the save's receipts and records
 * failures in that same result. By then a failure can only change what is reported, not what was
 * stored.
 */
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
    else printer.Connect(session::Working().DBConnection);
    printer.UserID(services::CurrentEmployeeCode());
    printer.SetLines(receipt.lines);
    printer.CashMode(PaymentModeMark(entry.cashAmount));
    printer.CheckMode(PaymentModeMark(entry.checkAmount));
    printer.CreditCardMode(PaymentModeMark(entry.cardAmount));
    // The lines and the mode marks must be set before this call, which works from what the object
    // holds so far.
    printer.SaveBuffer();
    printer.ReceiptNum(receipt.receiptNumber);
    printer.Payor(save.Payor());
    // The details come last, so their payor and user ID replace the ones set above; without
    // details those stay.
    if (const std::optional<ReceiptPrintout> details = save.PrintoutDetails(receipt.netTotal))
        FillReceiptPrintout(printer, *details);
    printer.DirectPrint(receipt.directPrint);
    printer.PrintReceipt();
}

} // namespace

void PrintReceipts(ReceiptSave& save, SaveResult& result)
{
    if (result.outcome != SaveOutcome::Saved) return;
    // Each receipt has its own try, so one failure doesn't hold up the rest: if the second of
    // three throws, the third is still tried and only the second's number goes into unprinted.
    for (const ReceiptSave::ReceiptToPrint& receipt : save.ReceiptsToPrint()) {
        try {
            print(save, receipt);
        } catch (const std::exception& e) {
            result.unprinted << receipt.receiptNumber;
            // Keeps the first error; later failures add just their receipt numbers.
            if (result.error.isEmpty()) result.error = QString::fromStdString(e.what());
        }
    }
    result.outcome = result.unprinted.isEmpty() ? SaveOutcome::Saved : SaveOutcome::SavedNotPrinted;
}

SaveResult SaveReceipt(ReceiptSave& save)
{
    SaveResult result = save.StoreReceipt();
    PrintReceipts(save, result);
    return result;
}

void FillReceiptPrintout(printing::clsReceiptPrinting& printer, const ReceiptPrintout& p)
{
    printer.RoomID(p.roomID);
    printer.Hospnum(p.hospnum);
    printer.Address(p.address);
    printer.Company(p.company);
    printer.DcrDate(p.dcrDate);
    printer.Payor(p.payor);
    printer.PayMode(p.payMode);
    printer.CheckNo(p.checkNo);
    printer.Bank(p.bank);
    printer.TotalAmount(p.totalAmount);
    printer.CashAmount(p.cashAmount);
    printer.CheckAmount(p.checkAmount);
    printer.CardAmount(p.cardAmount);
    printer.CashTendered(p.cashTendered);
    printer.ChangeAmount(p.changeAmount);
    printer.Card(p.card);
    printer.ApprovalNumber(p.approvalNumber);
    printer.Cashier(p.cashier);
    printer.UserID(p.userID);
    printer.PaymentOf(p.paymentOf);
    printer.PrinterName(session::Working().PrinterName);
}

} // namespace payment
