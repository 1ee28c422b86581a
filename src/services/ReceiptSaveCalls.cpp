/*
 * Lays the fields of three value structs out as the positional arguments of stored-procedure
 * calls. Each Call function appends its values one by one in the procedure's order, and the
 * numbers in the margin count the positions. The matching Build function makes the same call and
 * returns its text, so the call and its SQL text cannot drift apart. No state is kept between
 * calls.
 */
#include "ReceiptSaveCalls.h"

#include "SqlValues.h"

#include "platform/text/SqlText.h"

#include <QStringList>

namespace services {

namespace {

// For free text that then goes through quoted(), which adds the enclosing apostrophes: O'Brien
// becomes O`Brien here. sql::FreeText would not fit, as it encloses the value itself.
QString backQuoted(const QString& value) { return text::BackQuote(value); }

} // namespace

db::Call SaveORMasterCall(const ORMasterValues& v)
{
    // Plain form rather than two decimals: 1500 is written '1500' and 12.5 is written '12.5'.
    const auto number = [](db::Currency value) { return sql::Number(value); };
    db::Call c(u"billing..spCash_SaveOR_Master");
    // Position decides the meaning. The struct declares shift, principalOR, batch and user last,
    // yet they go in as values 17 to 20, so follow these numbers when adding or moving a value.
    c.quoted(v.receiptNumber)                      // 1
        .quoted(v.collectionDate)
        .quoted(number(v.total))
        .quoted(number(v.cashAmount))
        .quoted(v.checkNumber)                     // 5
        .quoted(v.draweeBank)
        .quoted(number(v.checkAmount))
        .quoted(v.reservedText1)
        .quoted(number(v.reservedAmount))
        .quoted(v.cashierCode)                     // 10
        .quoted(v.payorIDNum)
        .quoted(v.reservedText2)
        .quoted(backQuoted(v.payorName))
        .quoted(v.patientType)
        .quoted(v.printType, u",")                 // 15
        .quoted(backQuoted(v.paymentFor))
        .quoted(v.shift, u",")
        .quoted(v.principalOR, u",")
        .quoted(v.batch)
        .quoted(v.user)                            // 20
        .quoted(v.particulars)
        .quoted(v.transactionCode)
        .quoted(v.checkDate)
        .quoted(v.card)
        .quoted(v.approvalNumber)                  // 25
        .quoted(v.cardDate)
        .quoted(number(v.cardAmount))
        .quoted(number(v.cashTendered))
        .quoted(number(v.change))
        .quoted(v.editionFlag ? QStringLiteral("I") : QString(), u"");  // 30
    return c;
}

QString BuildSaveORMasterSQL(const ORMasterValues& v) { return SaveORMasterCall(v).text(); }

db::Call UpdateReceiptCall(const ReceiptCounterValues& v)
{
    // The counters are doubles, so 1201.0 is written '1201'. A NaN or infinite counter makes
    // sql::Whole throw std::invalid_argument, and no call is returned.
    const auto whole = [](double value) { return sql::Whole(value); };
    db::Call c(u"billing..spCash_UpdateReceipt3 ");
    c.quoted(v.user, u",")                         // 1
        .quoted(whole(v.orFrom), u",")
        .quoted(whole(v.orTo), u",")
        .quoted(whole(v.orNumber), u",")
        .quoted(v.orSuffix, u",")                  // 5
        .quoted(v.principalOR, u",")
        .quoted(v.batch, u",")
        .quoted(backQuoted(v.cashierName), u",")
        .quoted(v.receiptType)
        .quoted(v.prNumberText)                    // 10
        .quoted(v.diagnosticNumberText)
        .quoted(whole(v.manualORNumber))
        .quoted(v.manualSuffix)
        .quoted(whole(v.orNumberV), u",")
        .quoted(v.suffixV)                         // 15
        .quoted(v.shift, u"");
    return c;
}

QString BuildUpdateReceiptSQL(const ReceiptCounterValues& v) { return UpdateReceiptCall(v).text(); }

db::Call SaveChargeSlipsCall(const ChargeSlipValues& v)
{
    // An exact, case-sensitive match; an empty client or any other code takes the standard
    // procedure.
    const bool zel = v.client == QLatin1String("ZEL");
    db::Call c(zel ? u"BILLING..spCash_SaveChargeSlips4_ZEL " : u"BILLING..spCash_SaveChargeSlips4 ");
    // Values 1 to 21 are the same for both procedures. Amounts go in bare, in two forms: a gross
    // amount of 1500 is written 1500.00 by Money, a cash price of 1500 is written 1500 by Number.
    c.quoted(v.receiptNumber)                      // 1
        .quoted(v.slipReference)
        .quoted(v.code)
        .quoted(v.itemID)
        .bare(sql::Money(v.grossAmount))           // 5
        .quoted(v.discountCode)
        .bare(sql::Whole(int(v.discountPercent)))
        .bare(sql::Money(v.discountAmount))
        .bare(sql::Money(v.netAmount))
        .quoted(v.referenceNumber)                 // 10
        .quoted(v.principalOR)
        .quoted(v.employeeCode)
        .quoted(backQuoted(v.particulars))
        .quoted(v.mssMark)
        .quoted(v.drCrMark)                        // 15
        .quoted(v.group)
        .quoted(v.fromChargeMark)
        .quoted(v.patientIDNum)
        .quoted(v.sourceID)
        .bare(sql::Number(v.cardDiscountAmount))   // 20
        .bare(sql::Number(v.cashPrice));
    // Value 22 is followed by another value only here; in the standard call it is the last and
    // ends with a blank instead of a comma.
    if (zel) return c.bare(sql::Number(v.cardDiscountPercent)).quoted(QStringLiteral("I"), u"");  // 23
    return c.bare(sql::Number(v.cardDiscountPercent), u" ");
}

QString BuildSaveChargeSlipsSQL(const ChargeSlipValues& v) { return SaveChargeSlipsCall(v).text(); }

} // namespace services
