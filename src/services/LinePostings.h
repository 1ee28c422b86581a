#pragma once
// The calls that post each line of a receipt to the places
// that follow it: the stock card, the out-patient transactions, the request
// to the performing department, the walk-in cash transactions, the
// department's master entry, and the payment, discount and deposit lines of a
// patient's account, as calls (db::Call) and as their SQL text.  The builders
// only return them; the callers run them on their own (transaction)
// connection.
//
// Each builder takes its values as a struct whose every field has an
// initializer: a caller names the values it fills, and leaves the rest empty.
//
// Every value is written through services::sql, so a number never takes the
// workstation's decimal separator and a text value can never end its
// apostrophes early: an apostrophe inside a code or a name is doubled and
// reaches the server unchanged.

#include "platform/db/Connection.h"
#include "platform/db/Currency.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace services {

namespace StockCard {

// What the stock-card calls read of the server: the stock card of a
// department code (GetStockCardRevenueID) and the server's time to the
// minute (StockCardTimeStamp), on the connection the posting's context names
// (PostingContext::connection), outside the caller's transaction.  A
// receipt's save reads each once for all its stock items (OnceForTheSave): a
// save of forty items asks each once instead of once per item, and a new
// save starts anew (Forget).  Other postings read both at each movement.
class StockCardReads {
public:
    enum class Reading { OnceForTheSave, AtEachMovement };
    explicit StockCardReads(db::ConnectionPtr connection, Reading reading = Reading::OnceForTheSave);

    QString RevenueID(const QString& code);
    QString TimeStamp();
    // What was read belongs to the save before.
    void Forget();

private:
    db::Connection& connection() const;

    db::ConnectionPtr m_connection;
    Reading m_reading;
    QHash<QString, QString> m_revenue;
    QString m_timeStamp;
};

// The stock-card movement of a drug, "INVENTORY..Drug_AppendStockCard" with
// 25 values.  Posting a temporary receipt as an OR calls it twice per item:
// with the PR number and the amount negated, then with the OR number.
struct DrugStockCardValues {
    QString stockCardRevenueID {}; // "PH"/"PC" move the pharmacy's stock
    QString item {};
    QString referenceNumber {};    // the receipt the goods move under
    double quantity = 0;           // signed by the amount
    db::Currency amount {};
    QString firstLineText {};
    QString locationID {};
    QString secondLineText {};
    QString source {};
    QString thirdLineText {};
};
QString BuildDrugStockCardSQL(const DrugStockCardValues& v, StockCardReads& reads);

// The items of a package put on the stock card,
// "BILLING..spCash_AddPackageToStockcard2" with 21 values.
struct PackageStockCardValues {
    QString itemID {};
    QString receiptNumber {};
    QString packageText {};
    QString departmentCode {};     // "PH"/"PC" move the pharmacy's stock
    QString locationID {};
    QString secondPackageText {};
    QString thirdPackageText {};
    bool flag = false;
};
QString BuildPackageStockCardSQL(const PackageStockCardValues& v);

// A stock item sold (or, with a negative amount, returned),
// "BILLING..spCash_SaveToStockCard" with 27 values.  Asks the server for the
// stock card of the department code and its time through `reads`.
struct SaveToStockCardValues {
    QString departmentCode {};
    QString itemID {};
    QString receiptNumber {};
    double quantity = 0;           // signed by the amount
    db::Currency amount {};        // negative for a return
    QString locationID {};
    QString discountCode {};
    QString source {};
    bool flag = false;             // the discount was posted
    QString slipReference {};
    db::Currency secondAmount {};
    QString user {};               // who posts it
};
db::Call SaveToStockCardCall(const SaveToStockCardValues& v, StockCardReads& reads);
QString BuildSaveToStockCardSQL(const SaveToStockCardValues& v, StockCardReads& reads);  // its text

// The stock card a department or revenue code posts to, read with
// "Billing..spCash_GetStockCardRevenueID" on `connection` (outside any
// transaction of the caller).  "PH" when the server knows none; a database
// error reaches the caller.
QString GetStockCardRevenueID(db::Connection& connection, const QString& code);

// A line posted as an out-patient transaction,
// "billing..spCash_SaveOPDTrans_Slip" with 16 values; for the client "ZEL"
// "billing..spCash_SaveOPDTrans_Slip_ZEL", whose 16th value is the site text
// instead of the net amount.
struct OPDSlipValues {
    QString lineCode {};           // written upper-cased
    QString receiptNumber {};
    QString itemID {};
    double firstNumber = 0;
    QString drCr {};
    QString patientName {};
    db::Currency amount {};
    QString user {};
    QDateTime collectionDate {};
    QString discountText {};
    qint16 count = 0;
    QString slipReference {};
    QString paymentLetter {};
    QString firstMark {};
    QString secondMark {};
    db::Currency netAmount {};
    QString siteText {};
    QString client {};             // the hospital's client code
};
QString BuildSaveOPDSlipSQL(const OPDSlipValues& v);

// The stock-card time stamp, "mm/dd/yyyy hh:mmAM/PM" of the server's clock
// read now on `connection`: each movement carries the time it was posted,
// also when the program has been running since yesterday.
QString StockCardTimeStamp(db::Connection& connection);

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
struct CommunicationValues {
    QString departmentCode {};
    QString receiptNumber {};
    QString patientName {};
    db::Currency grossAmount {};
    float quantity = 0;
    QString assessUserID {};
    QString itemID {};
    QString sourceID {};
    QString requestDocID {};
    QString assessID {};
    QString hospitalNumber {};
    QString discountCode {};
    db::Currency netAmount {};
};
db::Call SaveCommunicationCall(const CommunicationValues& v);
QString BuildSaveCommunicationSQL(const CommunicationValues& v);  // its text

// The cash-transaction line of a walk-in, "BILLING..spCash_SaveToCashTrans2"
// with 15 values.
struct CashTransValues {
    QString departmentCode {};
    QString receiptNumber {};
    db::Currency amount {};
    float quantity = 0;
    QString user {};
    QString itemID {};
    QString departmentID {};
    QString requestDocID {};
    QString assessID {};
    QString referenceNumber {};
    QString discountCode {};
    db::Currency netAmount {};
    QString idNum {};
    QString slipText {};
    QDateTime collectionDate {};
};
db::Call SaveCashTransCall(const CashTransValues& v);
QString BuildSaveCashTransSQL(const CashTransValues& v);  // its text

// The master entry of the department that the code names, one value (the
// receipt number); none (empty text) for a department without a master, and
// the caller then runs nothing.  Codes are compared exactly.
std::optional<db::Call> DepartmentMasterCall(const QString& departmentCode, const QString& receiptNumber);
QString GetDepartmentMasterSQL(const QString& departmentCode, const QString& receiptNumber);  // its text

// A payment, discount, deposit or fee line on the patient's account: the 30
// values of "billing..spCash_SavePayment_Discount", in their order.
struct PaymentDiscountValues {
    QString payor;                 // 1
    QString room;                  // 2 the payor's room, as a rule empty
    QString spare3;                // 3 (as a rule empty)
    db::Currency amount;           // 4 negative for a refund or discount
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
    QString packageCode;           // 23 the package a line belongs to
    QString patientIDNum;          // 24
    QString firstMark;             // 25 "N" or "Y"
    QString secondMark;            // 26 "N"
    QString lineAttribute;         // 27
    QString accountNumber;         // 28
    QString depositType;           // 29 the kind of a deposit
    QString memoNumber;            // 30 the credit memo a deposit comes from
};
db::Call SavePaymentDiscountCall(const PaymentDiscountValues& v);
QString BuildSavePaymentDiscountSQL(const PaymentDiscountValues& v);  // its text

// What a handback gave back, taken back from the patients' accounts and the
// discharge notice by the one rule of "billing..spCash_GiveBackAccount",
// which every way of giving a payment back calls after its own statements:
// the slip given back (empty for the receipt given back whole), and the net
// amount the handback gave back of that slip.
struct GiveBackAccountValues {
    QString receiptNumber {};
    QString slip {};
    QString user {};
    QString collectionDate {};     // "MM/dd/yyyy"
    db::Currency given {};
    // The handback wrote the slip's credit-back lines itself.
    bool ownLines = false;
};
QString BuildGiveBackAccountSQL(const GiveBackAccountValues& v);

} // namespace StoredProcs

} // namespace services
