#pragma once
// What the printout of a receipt that opens in the receipt viewer carries
// beyond its print lines: the payor's details, the modes of payment, the
// cashier and what the payment was for.  A screen's save whose receipts open
// there fills one by its own rules; the receipt printing hands it to the
// print object.

#include <QString>

namespace payment {

struct ReceiptPrintout
{
    QString payor;         // as printed
    QString roomID;        // the payor's room
    QString hospnum;
    QString address, company, dcrDate;
    QString payMode;       // "CASH"
    QString checkNo, bank, card, approvalNumber;
    QString cashier, userID;
    QString paymentOf;
    double totalAmount = 0;   // the receipt's own net total
    double cashAmount = 0, checkAmount = 0, cardAmount = 0, cashTendered = 0;
    double changeAmount = 0;
};

} // namespace payment
