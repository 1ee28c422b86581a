#pragma once
// The SQL text of the calls that post each line of a receipt to the places
// that follow it: the stock card, the out-patient transactions, the request
// to the performing department, the walk-in cash transactions, the
// department's master entry, and the payment, discount and deposit lines of a
// patient's account.  The builders only return text; the callers run it on
// their own (transaction) connection.
//
// Every value is written through services::sql, so a number never takes the
// workstation's decimal separator and a text value can never end its
// apostrophes early: an apostrophe inside a code or a name is doubled and
// reaches the server unchanged.

#include "platform/db/Currency.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace services {

namespace StockCard {

// The stock-card movement of a drug, "INVENTORY..Drug_AppendStockCard" with
// 25 values.  Posting a temporary receipt as an OR calls it twice per item:
// with the PR number and the amount negated, then with the OR number.
QString BuildDrugStockCardSQL(const QString& stockCardRevenueID, const QString& item,
                              const QString& referenceNumber, double quantity, double amount,
                              const QString& firstLineText, const QString& locationID,
                              const QString& secondLineText, const QString& source,
                              const QString& thirdLineText);

// The items of a package put on the stock card,
// "BILLING..spCash_AddPackageToStockcard2" with 21 values.
QString BuildPackageStockCardSQL(const QString& itemID, const QString& receiptNumber,
                                 const QString& packageText, const QString& departmentCode,
                                 const QString& locationID, const QString& secondPackageText,
                                 const QString& thirdPackageText, bool flag);

// A stock item sold (or, with a negative amount, returned),
// "BILLING..spCash_SaveToStockCard" with 27 values.  Asks the server for the
// stock card of the department code (GetStockCardRevenueID).
QString BuildSaveToStockCardSQL(const QString& departmentCode, const QString& itemID,
                                const QString& receiptNumber, double quantity, double amount,
                                const QString& locationID, const QString& discountCode,
                                const QString& source, bool flag, const QString& slipReference,
                                double secondAmount);

// The stock card a department or revenue code posts to, read with
// "Billing..spCash_GetStockCardRevenueID" on the current user's connection
// (outside any transaction of the caller).  "PH" when the server knows none;
// a database error reaches the caller.
QString GetStockCardRevenueID(const QString& code);

// A line posted as an out-patient transaction,
// "billing..spCash_SaveOPDTrans_Slip" with 16 values; for the client "ZEL"
// "billing..spCash_SaveOPDTrans_Slip_ZEL", whose 16th value is the site text
// instead of the net amount.
QString BuildSaveOPDSlipSQL(const QString& lineCode, const QString& receiptNumber,
                            const QString& itemID, double firstNumber, const QString& drCr,
                            const QString& patientName, double amount, const QString& user,
                            const QDateTime& collectionDate, const QString& discountText,
                            qint16 count, const QString& slipReference,
                            const QString& paymentLetter, const QString& firstMark,
                            const QString& secondMark, double netAmount,
                            const QString& siteText);

// The stock-card time stamp, "mm/dd/yyyy hh:mmAM/PM" of the server's clock
// read now on the current user's connection: each movement carries the time
// it was posted, also when the program has been running since yesterday.
QString StockCardTimeStamp();

// Pure parts, exposed for the builders above and their tests.
QString FormatStockCardTime(const QDateTime& serverTime);
// |quantity|, negative when the amount is below zero (a return moves the
// stock the other way), or when it is zero and the quantity is negative.
double SignedQuantity(double quantity, double amount);
// "PH" for the pharmacy codes "PH" and "PC", "CS" (central supply) otherwise.
QString StockLocation(const QString& code);

} // namespace StockCard

namespace StoredProcs {

// The request to the department that performs an exam,
// "BILLING..spCash_SaveToCommunication2" with 13 values.
QString BuildSaveCommunicationSQL(const QString& departmentCode, const QString& receiptNumber,
                                  const QString& patientName, db::Currency grossAmount,
                                  float quantity, const QString& assessUserID,
                                  const QString& itemID, const QString& sourceID,
                                  const QString& requestDocID, const QString& assessID,
                                  const QString& hospitalNumber, const QString& discountCode,
                                  db::Currency netAmount);

// The cash-transaction line of a walk-in, "BILLING..spCash_SaveToCashTrans2"
// with 15 values; the collection date is the working CutOffDate.
QString BuildSaveCashTransSQL(const QString& departmentCode, const QString& receiptNumber,
                              db::Currency amount, float quantity, const QString& user,
                              const QString& itemID, const QString& departmentID,
                              const QString& requestDocID, const QString& assessID,
                              const QString& referenceNumber, const QString& discountCode,
                              db::Currency netAmount, const QString& idNum,
                              const QString& slipText);

// The master entry of the department that the code names, one value (the
// receipt number); empty text for a department without a master, and the
// caller then runs nothing.  Codes are compared exactly.
QString GetDepartmentMasterSQL(const QString& departmentCode, const QString& receiptNumber);

// A payment, discount, deposit or fee line on the patient's account: the 30
// values of "billing..spCash_SavePayment_Discount", in their order.
struct PaymentDiscountValues {
    QString payor;                 // 1
    QString spare2;                // 2 (as a rule empty)
    QString spare3;                // 3 (as a rule empty)
    double amount = 0;             // 4 negative for a refund or discount
    QString user;                  // 5
    QString lineKind;              // 6 "C", "D", "P" or "MD"
    QString checkNumber;           // 7
    QString lineMark;              // 8 empty or "DS"
    QString source;                // 9 empty or "CASH"
    QString referenceNumber;       // 10 the slip's "Ref. No." or "0"
    QString collectionDate;        // 11 CutOffDate as "MM/dd/yyyy"
    QString payorIDNum;            // 12 "CASH" for a walk-in
    QString transactionCode;       // 13
    QString itemID;                // 14 a doctor's code for a fee
    QString patientType;           // 15 "I" or "O"
    QString receiptNumber;         // 16
    QString lineType;              // 17
    QString slipReference;         // 18
    double quantity = 0;           // 19
    QString discountCode;          // 20
    db::Currency discount;         // 21
    QString paymentLetter;         // 22
    QString spare23;               // 23
    QString patientIDNum;          // 24
    QString firstMark;             // 25 "N" or "Y"
    QString secondMark;            // 26 "N"
    QString lineAttribute;         // 27
    QString accountNumber;         // 28
    QString spare29;               // 29
    QString spare30;               // 30
};
QString BuildSavePaymentDiscountSQL(const PaymentDiscountValues& v);

} // namespace StoredProcs

} // namespace services
