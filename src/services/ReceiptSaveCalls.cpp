#include "ReceiptSaveCalls.h"

#include "CurrentUserValues.h"
#include "SqlValues.h"

#include "session/WorkingValues.h"

#include <QStringList>

namespace services {

namespace {

// Joins already written values; `tight` lists the 1-based positions after
// which the separator has no blank (",") instead of ", ".
QString joinValues(const QStringList& values, std::initializer_list<int> tight)
{
    QString out;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) {
            bool noBlank = false;
            for (int position : tight)
                noBlank = noBlank || position == i;
            out += noBlank ? QStringLiteral(",") : QStringLiteral(", ");
        }
        out += values[i];
    }
    return out;
}

QString quotedNumber(double value) { return sql::Quoted(sql::Number(value)); }
QString quotedWhole(double value) { return sql::Quoted(sql::Whole(value)); }

} // namespace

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
                             double cardAmount, double cashTendered, double change, bool editionFlag)
{
    const session::WorkingValues& w = session::Working();
    const QStringList values = {
        sql::Text(receiptNumber),                 // 1
        sql::Text(collectionDate),
        quotedNumber(total),
        quotedNumber(cashAmount),
        sql::Text(checkNumber),                   // 5
        sql::Text(draweeBank),
        quotedNumber(checkAmount),
        sql::Text(reservedText1),
        quotedNumber(reservedAmount),
        sql::Text(cashierCode),                   // 10
        sql::Text(payorIDNum),
        sql::Text(reservedText2),
        sql::FreeText(payorName),
        sql::Text(patientType),
        sql::Text(printType),                     // 15
        sql::FreeText(paymentFor),
        sql::Text(w.Shift),
        sql::Text(w.PrincipalOR),
        sql::Text(w.Batch),
        sql::Text(CurrentEmployeeCode()),         // 20
        sql::Text(particulars),
        sql::Text(transactionCode),
        sql::Text(checkDate),
        sql::Text(card),
        sql::Text(approvalNumber),                // 25
        sql::Text(cardDate),
        quotedNumber(cardAmount),
        quotedNumber(cashTendered),
        quotedNumber(change),
        sql::Text(editionFlag ? QStringLiteral("I") : QString()),  // 30
    };
    return QStringLiteral("billing..spCash_SaveOR_Master") + joinValues(values, {15, 17, 18});
}

QString BuildUpdateReceiptSQL(double orFrom, double orTo, double orNumber, const QString& orSuffix,
                              const QString& prNumberText, const QString& diagnosticNumberText,
                              double manualORNumber, const QString& manualSuffix,
                              double orNumberV, const QString& suffixV, const QString& shift)
{
    const session::WorkingValues& w = session::Working();
    const QStringList values = {
        sql::Text(CurrentEmployeeCode()),         // 1
        quotedWhole(orFrom),
        quotedWhole(orTo),
        quotedWhole(orNumber),
        sql::Text(orSuffix),                      // 5
        sql::Text(w.PrincipalOR),
        sql::Text(w.Batch),
        sql::FreeText(w.CashierName),
        sql::Text(w.ReceiptType),
        sql::Text(prNumberText),                  // 10
        sql::Text(diagnosticNumberText),
        quotedWhole(manualORNumber),
        sql::Text(manualSuffix),
        quotedWhole(orNumberV),
        sql::Text(suffixV),                       // 15
        sql::Text(shift),
    };
    return QStringLiteral("billing..spCash_UpdateReceipt3 ") + joinValues(values, {1, 2, 3, 4, 5, 6, 7, 8, 14});
}

QString BuildSaveChargeSlipsSQL(const QString& receiptNumber, const QString& slipReference,
                                const QString& code, const QString& itemID, db::Currency grossAmount,
                                const QString& discountCode, qint16 discountPercent,
                                db::Currency discountAmount, db::Currency netAmount,
                                const QString& referenceNumber, const QString& principalOR,
                                const QString& employeeCode, const QString& particulars,
                                const QString& mssMark, const QString& drCrMark, const QString& group,
                                const QString& fromChargeMark, const QString& patientIDNum,
                                const QString& sourceID, db::Currency cardDiscountAmount,
                                db::Currency cashPrice, db::Currency cardDiscountPercent)
{
    const bool zel = session::Working().ClientName == QLatin1String("ZEL");
    QStringList values = {
        sql::Text(receiptNumber),                 // 1
        sql::Text(slipReference),
        sql::Text(code),
        sql::Text(itemID),
        sql::Money(grossAmount),                  // 5
        sql::Text(discountCode),
        sql::Whole(int(discountPercent)),
        sql::Money(discountAmount),
        sql::Money(netAmount),
        sql::Text(referenceNumber),               // 10
        sql::Text(principalOR),
        sql::Text(employeeCode),
        sql::FreeText(particulars),
        sql::Text(mssMark),
        sql::Text(drCrMark),                      // 15
        sql::Text(group),
        sql::Text(fromChargeMark),
        sql::Text(patientIDNum),
        sql::Text(sourceID),
        sql::Number(cardDiscountAmount),          // 20
        sql::Number(cashPrice),
        sql::Number(cardDiscountPercent),
    };
    if (zel) {
        values << sql::Text(QStringLiteral("I"));  // 23
        return QStringLiteral("BILLING..spCash_SaveChargeSlips4_ZEL ") + joinValues(values, {});
    }
    return QStringLiteral("BILLING..spCash_SaveChargeSlips4 ") + joinValues(values, {}) + u' ';
}

} // namespace services
