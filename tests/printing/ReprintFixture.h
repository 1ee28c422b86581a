#pragma once
// Stored receipts for the reprint, inquiry, principal OR and cash position
// tests, written with the columns the receipt save fills.

#include "PrintingTestSupport.h"

namespace printingtest {

inline QString receiptRow(const QString& number, const QString& cutOff, const QString& amounts, const QString& payor,
                          const QString& idNum, const QString& batch, const QString& status,
                          const QString& principal = "PR0001")
{
    // amounts: Amount, CashAmount, CheckAmount, CardAmount
    return "INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, "
           "CheckNum, Bank, ApprovalNum, UserID, IDNum, PaymentFrom, Shift, PrincipalOR, Batch, Edition, Status) VALUES ('"
           + number + "', '" + cutOff + "', '" + cutOff + "', " + amounts + ", 'CK-77', 'HARBOR BANK', 'AP-1', 'C01', '"
           + idNum + "', '" + payor + "', '1', '" + principal + "', '" + batch + "', '', '" + status + "')";
}

inline QString lineRow(const QString& number, const QString& slip, const QString& revenue, const QString& item,
                       const QString& particulars, const QString& net, const QString& discountCode = "")
{
    return "INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Particulars, NetAmount, "
           "DiscountCode, TransactionType, Edition) VALUES ('" + number + "', '" + slip + "', '" + revenue + "', '" + item
           + "', '" + particulars + "', " + net + ", '" + discountCode + "', '" + revenue + "', '')";
}

inline QStringList receiptRows()
{
    QStringList rows = engineRows;
    rows << "INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, Address) VALUES ('H01', 'DELA CRUZ', 'JUAN', '4 Pier Street')"
         << "INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('260001', 'H01', '201-A')"
         << "INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate) VALUES ('PR0001', '03/10/2026', 'C01', '03/11/2026')"
         // Cash, three lines of which two share a slip, and one line of an empty slip whose amount is Null.
         << receiptRow("OR0001", "03/10/2026", "820, 820, 0, 0", "DELA CRUZ, JUAN", "260001", "1", "")
         << lineRow("OR0001", "CS1", "LB", "LB001", "LABORATORY", "250")
         << lineRow("OR0001", "CS1", "LB", "LB002", "URINALYSIS", "120")
         << lineRow("OR0001", "CS2", "XR", "XR001", "X-RAY", "450")
         << lineRow("OR0001", "", "MI", "", "NOTHING", "NULL")
         // Cash and card, pharmacy with a senior discount.
         << receiptRow("OR0002", "03/10/2026", "300.5, 100.5, 0, 200", "O''NEIL, ROSA", "", "2", "")
         << lineRow("OR0002", "PH-1", "PH", "PH0021", "PHARMACY", "300.50", "SC")
         // Cancelled.
         << receiptRow("OR0003", "03/10/2026", "120, 120, 0, 0", "NAVARRO, PEDRO", "", "1", "C")
         << lineRow("OR0003", "CS3", "LB", "LB002", "LABORATORY", "120")
         // The day before, under another principal OR.
         << receiptRow("OR0000", "03/09/2026", "75, 0, 75, 0", "GARCIA, ELENA", "", "1", "", "PR0000");
    return rows;
}

} // namespace printingtest
