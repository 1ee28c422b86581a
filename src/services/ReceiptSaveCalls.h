#pragma once
// The three receipt-level save calls: the receipt header, the terminal's
// counters and one receipt line, as calls (db::Call) and as their SQL text.
// The builders only return them; the callers run them on their own
// connection, as a rule inside the
// transaction of one receipt.  The text is the contract with the server, so
// its every character (separators, the blank or its absence after the
// procedure name, each value's quoting and number form) is fixed here.
//
// Values go in as SqlValues.h writes them: free text (payor name, payment-for
// text, cashier name, line particulars) with apostrophes turned into
// back-quotes, every other text with apostrophes doubled, numbers without a
// locale's separators.
//
// What the log-in and the environment dialog set (the shift, principal OR,
// batch, cashier, receipt type, the hospital's client code and the user's
// employee code) comes in the values like the rest: the builders read no
// working value.

#include "platform/db/Call.h"
#include "platform/db/Currency.h"

#include <QString>

namespace services {

// billing..spCash_SaveOR_Master: the header row of one official receipt,
// 30 values, all in apostrophes.  Values 17 to 20 are the shift, principal
// OR, batch and user of the posting; value 30 is "I" when the edition flag is
// set, else empty.  The fields come in the order
// of the values they fill; each has an initializer, so that a caller names
// only the values it fills.
struct ORMasterValues {
    QString receiptNumber {};      // 1
    QString collectionDate {};     // 2
    db::Currency total {};         // 3
    db::Currency cashAmount {};    // 4
    QString checkNumber {};        // 5
    QString draweeBank {};         // 6
    db::Currency checkAmount {};   // 7
    QString reservedText1 {};      // 8
    db::Currency reservedAmount {};// 9
    QString cashierCode {};        // 10
    QString payorIDNum {};         // 11
    QString reservedText2 {};      // 12
    QString payorName {};          // 13
    QString patientType {};        // 14
    QString printType {};          // 15
    QString paymentFor {};         // 16
    QString particulars {};        // 21
    QString transactionCode {};    // 22
    QString checkDate {};          // 23
    QString card {};               // 24
    QString approvalNumber {};     // 25
    QString cardDate {};           // 26
    db::Currency cardAmount {};    // 27
    db::Currency cashTendered {};  // 28
    db::Currency change {};        // 29
    bool editionFlag = false;      // 30
    QString shift {};              // 17
    QString principalOR {};        // 18
    QString batch {};              // 19
    QString user {};               // 20
};
db::Call SaveORMasterCall(const ORMasterValues& v);
QString BuildSaveORMasterSQL(const ORMasterValues& v);  // its text

// billing..spCash_UpdateReceipt3: the terminal record of `user`, 16 values,
// all in apostrophes, counters written as whole numbers.
struct ReceiptCounterValues {
    double orFrom = 0;
    double orTo = 0;
    double orNumber = 0;
    QString orSuffix {};
    QString prNumberText {};
    QString diagnosticNumberText {};
    double manualORNumber = 0;
    QString manualSuffix {};
    double orNumberV = 0;
    QString suffixV {};
    QString shift {};
    QString user {};
    QString principalOR {};
    QString batch {};
    QString cashierName {};
    QString receiptType {};
};
db::Call UpdateReceiptCall(const ReceiptCounterValues& v);
QString BuildUpdateReceiptSQL(const ReceiptCounterValues& v);  // its text

// BILLING..spCash_SaveChargeSlips4 (for the client "ZEL" its _ZEL variant,
// which takes a 23rd value 'I'): one line of a receipt.
struct ChargeSlipValues {
    QString receiptNumber {};
    QString slipReference {};
    QString code {};
    QString itemID {};
    db::Currency grossAmount {};
    QString discountCode {};
    qint16 discountPercent = 0;
    db::Currency discountAmount {};
    db::Currency netAmount {};
    QString referenceNumber {};
    QString principalOR {};
    QString employeeCode {};
    QString particulars {};
    QString mssMark {};
    QString drCrMark {};
    QString group {};
    QString fromChargeMark {};
    QString patientIDNum {};
    QString sourceID {};
    db::Currency cardDiscountAmount {};
    db::Currency cashPrice {};
    db::Currency cardDiscountPercent {};
    QString client {};             // the hospital's client code
};
db::Call SaveChargeSlipsCall(const ChargeSlipValues& v);
QString BuildSaveChargeSlipsSQL(const ChargeSlipValues& v);  // its text

} // namespace services
