#include "ReceiptSaveCalls.h"

#include "SqlValues.h"

#include <QStringList>

namespace services {

namespace {

QString quotedNumber(db::Currency value) { return sql::Quoted(sql::Number(value)); }
QString quotedWhole(double value) { return sql::Quoted(sql::Whole(value)); }

} // namespace

QString BuildSaveORMasterSQL(const ORMasterValues& v)
{
    const QStringList values = {
        sql::Text(v.receiptNumber),               // 1
        sql::Text(v.collectionDate),
        quotedNumber(v.total),
        quotedNumber(v.cashAmount),
        sql::Text(v.checkNumber),                 // 5
        sql::Text(v.draweeBank),
        quotedNumber(v.checkAmount),
        sql::Text(v.reservedText1),
        quotedNumber(v.reservedAmount),
        sql::Text(v.cashierCode),                 // 10
        sql::Text(v.payorIDNum),
        sql::Text(v.reservedText2),
        sql::FreeText(v.payorName),
        sql::Text(v.patientType),
        sql::Text(v.printType),                   // 15
        sql::FreeText(v.paymentFor),
        sql::Text(v.shift),
        sql::Text(v.principalOR),
        sql::Text(v.batch),
        sql::Text(v.user),                        // 20
        sql::Text(v.particulars),
        sql::Text(v.transactionCode),
        sql::Text(v.checkDate),
        sql::Text(v.card),
        sql::Text(v.approvalNumber),              // 25
        sql::Text(v.cardDate),
        quotedNumber(v.cardAmount),
        quotedNumber(v.cashTendered),
        quotedNumber(v.change),
        sql::Text(v.editionFlag ? QStringLiteral("I") : QString()),  // 30
    };
    return QStringLiteral("billing..spCash_SaveOR_Master") + sql::Join(values, {15, 17, 18});
}

QString BuildUpdateReceiptSQL(const ReceiptCounterValues& v)
{
    const QStringList values = {
        sql::Text(v.user),                        // 1
        quotedWhole(v.orFrom),
        quotedWhole(v.orTo),
        quotedWhole(v.orNumber),
        sql::Text(v.orSuffix),                    // 5
        sql::Text(v.principalOR),
        sql::Text(v.batch),
        sql::FreeText(v.cashierName),
        sql::Text(v.receiptType),
        sql::Text(v.prNumberText),                // 10
        sql::Text(v.diagnosticNumberText),
        quotedWhole(v.manualORNumber),
        sql::Text(v.manualSuffix),
        quotedWhole(v.orNumberV),
        sql::Text(v.suffixV),                     // 15
        sql::Text(v.shift),
    };
    return QStringLiteral("billing..spCash_UpdateReceipt3 ") + sql::Join(values, {1, 2, 3, 4, 5, 6, 7, 8, 14});
}

QString BuildSaveChargeSlipsSQL(const ChargeSlipValues& v)
{
    const bool zel = v.client == QLatin1String("ZEL");
    QStringList values = {
        sql::Text(v.receiptNumber),               // 1
        sql::Text(v.slipReference),
        sql::Text(v.code),
        sql::Text(v.itemID),
        sql::Money(v.grossAmount),                // 5
        sql::Text(v.discountCode),
        sql::Whole(int(v.discountPercent)),
        sql::Money(v.discountAmount),
        sql::Money(v.netAmount),
        sql::Text(v.referenceNumber),             // 10
        sql::Text(v.principalOR),
        sql::Text(v.employeeCode),
        sql::FreeText(v.particulars),
        sql::Text(v.mssMark),
        sql::Text(v.drCrMark),                    // 15
        sql::Text(v.group),
        sql::Text(v.fromChargeMark),
        sql::Text(v.patientIDNum),
        sql::Text(v.sourceID),
        sql::Number(v.cardDiscountAmount),        // 20
        sql::Number(v.cashPrice),
        sql::Number(v.cardDiscountPercent),
    };
    if (zel) {
        values << sql::Text(QStringLiteral("I"));  // 23
        return QStringLiteral("BILLING..spCash_SaveChargeSlips4_ZEL ") + sql::Join(values, {});
    }
    return QStringLiteral("BILLING..spCash_SaveChargeSlips4 ") + sql::Join(values, {}) + u' ';
}

} // namespace services
