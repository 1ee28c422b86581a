#pragma once
// Prints one official receipt: gathers the receipt's lines, writes the
// receipt's summary row into the user's receipt print buffer
// (BILLING..tbCashDumpOR) and prints the receipt report OR.rpt, straight to
// the printer or in the "Receipt Viewing" window.
//
// One object per receipt, used in this order: Connect (empties the user's
// buffer), UserID, AddDetail per line, the three payment-mode marks,
// SaveBuffer, the other properties, PrintReceipt.  Properties can be set and
// not read back.  Nothing is checked or caught: database and report errors
// reach the caller, and nothing done before a failure is undone.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"
#include "services/ReceiptPrintLines.h"

#include <QString>
#include <vector>

namespace printing {

using services::ReceiptPrintLine;

class clsReceiptPrinting {
public:
    clsReceiptPrinting();

    // Keeps the caller's connection and deletes the current user's buffer rows on it.
    void Connect(db::ConnectionPtr connection);
    // Keeps the caller's connection whose buffer rows were deleted already
    // (by the save that gathered the lines, see SetLines).
    void KeepConnect(db::ConnectionPtr connection) { m_connect = std::move(connection); }
    void UserID(const QString& v) { m_UserID = v; }
    void ReceiptNum(const QString& v) { m_ReceiptNum = v; }
    // Each apostrophe becomes a back-quote.
    void Payor(const QString& v);
    void DirectPrint(bool v) { m_DirectPrint = v; }
    // "*" when the receipt was paid (partly) that way, else empty.
    void CashMode(const QString& v) { m_CashMode = v; }
    void CheckMode(const QString& v) { m_CheckMode = v; }
    void CreditCardMode(const QString& v) { m_CreditCardMode = v; }

    // Kept for the principal OR listing.
    void Hospnum(const QString& v) { m_Hospnum = v; }
    void PayMode(const QString& v) { m_PayMode = v; }
    void CheckNo(const QString& v) { m_CheckNo = v; }
    void CheckDate(const QString& v) { m_CheckDate = v; }
    void Bank(const QString& v) { m_Bank = v; }
    void Cashier(const QString& v) { m_Cashier = v; }  // the receipt prints the logged-in user's name

    // Accepted and held only; nothing reads them back.  The printer choice
    // does not select the receipt's printer.
    void RoomID(const QString& v) { m_stored.RoomID = v; }
    void Address(const QString& v) { m_stored.Address = v; }
    void Company(const QString& v) { m_stored.Company = v; }
    void DcrDate(const QString& v) { m_stored.DcrDate = v; }
    void ApprovalNumber(const QString& v) { m_stored.ApprovalNumber = v; }
    void Card(const QString& v) { m_stored.Card = v; }
    void PaymentOf(const QString& v) { m_stored.PaymentOf = v; }
    void Remarks(const QString& v) { m_stored.Remarks = v; }
    void Particulars(const QString& v) { m_stored.Particulars = v; }
    void PrinterName(const QString& v) { m_stored.PrinterName = v; }
    void CheckerID(const QString& v) { m_stored.CheckerID = v; }
    void AssessUserID(const QString& v) { m_stored.AssessUserID = v; }
    void AssessNum(const QString& v) { m_stored.AssessNum = v; }
    void DiscountCode(const QString& v) { m_stored.DiscountCode = v; }
    void RevenueID(const QString& v) { m_stored.RevenueID = v; }
    void PaymentType(const QString& v) { m_stored.PaymentType = v; }
    void TransDate(const QString& v) { m_stored.TransDate = v; }
    void TotalAmount(double v) { m_stored.TotalAmount = v; }
    void CashAmount(double v) { m_stored.CashAmount = v; }
    void CheckAmount(double v) { m_stored.CheckAmount = v; }
    void CardAmount(double v) { m_stored.CardAmount = v; }
    void CashTendered(double v) { m_stored.CashTendered = v; }
    void ChangeAmount(double v) { m_stored.ChangeAmount = v; }
    void isPharma(bool v) { m_stored.isPharma = v; }
    void Reprint(bool v) { m_stored.Reprint = v; }

    // Adds the line, or adds its amount to the first line with the same
    // account code, charge slip and department (entry 0, all empty, included).
    void AddDetail(const QString& strAccountCode, const QString& strChargeSlip, const QString& strDescription,
                   db::Currency curAmount, const QString& strReceiptNum, const QString& strTransactionType,
                   double dblQty, db::Currency curDiscount, const QString& strDeptCode, db::Currency curManuDiscount,
                   db::Currency curCashPrice, db::Currency curDiscPercent);

    // Writes the receipt's row into the print buffer.
    void SaveBuffer();
    // Prints OR.rpt of the report folder, or shows it in "Receipt Viewing".
    void PrintReceipt();
    // Shows the principal OR listing OR_SERIES.rpt in "Receipt Viewing" with
    // the figures BILLING..spCash_PrincipalOR answers for ReceiptNum (the
    // principal OR).  An empty figure reads as 0 or empty text.  False, and
    // nothing shown, when the server knows no such principal OR.
    bool PrintPrincipal(const QString& strCollectionDate, const QString& strRemittanceDate);

    // The statement SaveBuffer sends for these values.
    static QString BuildSaveDumpTableSQL(const QString& procedure, const QString& userID, int entryCount,
                                         const QString& accountCode, const QString& particulars, db::Currency total,
                                         const QString& receiptNum, const QString& words, const QString& cashMode,
                                         const QString& checkMode, const QString& cardMode);

    // The amount spelled out for the receipt ("One Hundred Pesos And Five
    // Centavos"); zero gives the empty text.  A negative amount gives the
    // words of its absolute value after "Negative".
    static QString AmountInWords(db::Currency amount);

    // The lines gathered elsewhere, in place of AddDetail.
    void SetLines(services::ReceiptPrintLines lines) { m_lines = std::move(lines); }

    // The line list, entry 0 first (tests).
    const std::vector<ReceiptPrintLine>& lines() const { return m_lines.lines(); }

private:
    db::ConnectionPtr m_connect;
    services::ReceiptPrintLines m_lines;

    QString m_UserID, m_ReceiptNum, m_Payor;
    bool m_DirectPrint = false;
    QString m_CashMode, m_CheckMode, m_CreditCardMode;
    QString m_Hospnum, m_PayMode, m_CheckNo, m_CheckDate, m_Bank, m_Cashier;

    struct Stored {
        QString RoomID, Address, Company, DcrDate, ApprovalNumber, Card, PaymentOf, Remarks, Particulars,
            PrinterName, CheckerID, AssessUserID, AssessNum, DiscountCode, RevenueID, PaymentType, TransDate;
        double TotalAmount = 0, CashAmount = 0, CheckAmount = 0, CardAmount = 0, CashTendered = 0, ChangeAmount = 0;
        bool isPharma = false, Reprint = false;
    } m_stored;
};

} // namespace printing
