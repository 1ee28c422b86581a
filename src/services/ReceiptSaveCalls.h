#pragma once
// The SQL text of the three receipt-level save calls: the receipt header, the
// terminal's counters and one receipt line.  The builders only return text;
// the callers run it on their own connection, as a rule inside the
// transaction of one receipt.  The text is the contract with the server, so
// its every character (separators, the blank or its absence after the
// procedure name, each value's quoting and number form) is fixed here.
//
// Values go in as SqlValues.h writes them: free text (payor name, payment-for
// text, cashier name, line particulars) with apostrophes turned into
// back-quotes, every other text with apostrophes doubled, numbers without a
// locale's separators.
//
// Working values are read at the moment the text is built: Shift,
// PrincipalOR, Batch, CashierName, ReceiptType, ClientName and the current
// user's employee code.

#include "platform/db/Currency.h"

#include <QString>

namespace services {

// billing..spCash_SaveOR_Master: the header row of one official receipt,
// 30 values, all in apostrophes.  Values 17 to 20 are the working values
// Shift, PrincipalOR, Batch and the current user's employee code; value 30 is
// "I" when the edition flag is set, else empty.
QString BuildSaveORMasterSQL(const QString& receiptNumber, const QString& collectionDate,
                             double total, double cashAmount,
                             const QString& checkNumber, const QString& draweeBank, double checkAmount,
                             const QString& reservedText1, double reservedAmount,
                             const QString& cashierCode, const QString& payorIDNum,
                             const QString& reservedText2, const QString& payorName,
                             const QString& patientType, const QString& printType,
                             const QString& paymentFor, const QString& particulars,
                             const QString& transactionCode, const QString& checkDate,
                             const QString& card, const QString& approvalNumber, const QString& cardDate,
                             double cardAmount, double cashTendered, double change, bool editionFlag);

// billing..spCash_UpdateReceipt3: the terminal record of the current user,
// 16 values, all in apostrophes, counters written as whole numbers.
QString BuildUpdateReceiptSQL(double orFrom, double orTo, double orNumber, const QString& orSuffix,
                              const QString& prNumberText, const QString& diagnosticNumberText,
                              double manualORNumber, const QString& manualSuffix,
                              double orNumberV, const QString& suffixV, const QString& shift);

// BILLING..spCash_SaveChargeSlips4 (for the client "ZEL" its _ZEL variant,
// which takes a 23rd value 'I'): one line of a receipt.
QString BuildSaveChargeSlipsSQL(const QString& receiptNumber, const QString& slipReference,
                                const QString& code, const QString& itemID, db::Currency grossAmount,
                                const QString& discountCode, qint16 discountPercent,
                                db::Currency discountAmount, db::Currency netAmount,
                                const QString& referenceNumber, const QString& principalOR,
                                const QString& employeeCode, const QString& particulars,
                                const QString& mssMark, const QString& drCrMark, const QString& group,
                                const QString& fromChargeMark, const QString& patientIDNum,
                                const QString& sourceID, db::Currency cardDiscountAmount,
                                db::Currency cashPrice, db::Currency cardDiscountPercent);

} // namespace services
