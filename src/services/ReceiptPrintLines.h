#pragma once
// The lines a printed receipt carries, gathered while its payment is posted,
// and the user's receipt print buffer (BILLING..tbCashDumpOR) they are
// printed through.  The save of a payment gathers them without printing
// anything; the receipt printing takes them over once the receipt is stored.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QString>

#include <vector>

namespace services {

struct ReceiptPrintLine {
    QString AccountCode;
    QString ChargeSlip;
    QString Description;
    db::Currency Amount;
    QString ReceiptNum;
    QString TransactionType;
    double Quantity = 0;
    db::Currency Discount;
    QString DeptCode;
    db::Currency ManuDiscount;
    db::Currency CashPrice;
    db::Currency DiscPercent;
};

// A receipt's line list.  Entry 0 is there from the start, all empty.
class ReceiptPrintLines {
public:
    ReceiptPrintLines() : m_lines(1) {}

    // Adds the line, or adds its amount to the first line with the same
    // account code, charge slip and department (entry 0 included).
    void AddDetail(const QString& strAccountCode, const QString& strChargeSlip, const QString& strDescription,
                   db::Currency curAmount, const QString& strReceiptNum, const QString& strTransactionType,
                   double dblQty, db::Currency curDiscount, const QString& strDeptCode, db::Currency curManuDiscount,
                   db::Currency curCashPrice, db::Currency curDiscPercent);

    // The line list, entry 0 first.
    const std::vector<ReceiptPrintLine>& lines() const { return m_lines; }

private:
    std::vector<ReceiptPrintLine> m_lines;
};

// Deletes `user`'s rows of the receipt print buffer on `connection`; a
// missing connection fails as an object not set, naming `source`.
void EmptyPrintBuffer(const db::ConnectionPtr& connection, const QString& user, const char* source);

} // namespace services
