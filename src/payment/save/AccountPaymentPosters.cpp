#include "AccountPaymentPosters.h"

#include "PosterValues.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "services/LinePostings.h"

namespace payment {

namespace {

using Values = services::StoredProcs::PaymentDiscountValues;
using posting::Money;

// What every statement of these posters carries.
Values common(const ReceiptSave& save, const QString& receiptNumber)
{
    const ReceiptEntry& entry = save.Entry();
    Values v;
    v.payor = posting::RecordPayor(save);
    v.user = posting::User();
    v.checkNumber = entry.checkNum;
    v.collectionDate = posting::CollectionDate();
    v.receiptNumber = receiptNumber;
    v.accountNumber = entry.accountNum;
    return v;
}

// "I" for an in-patient's admission number (a number), else "O".
QString patientKind(const QString& id) { return text::IsNumeric(id) ? QStringLiteral("I") : QStringLiteral("O"); }

void printLine(ReceiptSave& save, const QString& account, const QString& slip, const QString& description,
               db::Currency amount, const QString& receiptNumber)
{
    save.ReceiptPrinter().AddDetail(account, slip, description, amount, receiptNumber, QString(), 1, db::Currency(),
                             QString(), db::Currency(), db::Currency(), db::Currency());
}

} // namespace

void SaveDepositLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    const ReceiptEntry& entry = save.Entry();
    const db::Currency amount = Money(slips.TextMatrix(row, SlipCol::Amount));
    const QString referenceNumber = slips.TextMatrix(row, SlipCol::AccountCode);
    const QString id = entry.idNum.trimmed();
    const QString description = slips.TextMatrix(row, SlipCol::Description);

    Values d = common(save, receiptNumber);
    d.amount = amount.toDouble();
    d.lineKind = "C";
    d.referenceNumber = referenceNumber;
    d.payorIDNum = id;
    d.transactionCode = entry.transCode;
    d.patientType = patientKind(id);
    d.paymentLetter = entry.paymentCode.left(1);
    d.patientIDNum = id;
    d.firstMark = d.secondMark = "N";
    if (save.Posting().depositType) d.spare29 = entry.depositTypeCode;
    save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(d));

    const bool deposit = entry.transCode == "DE" || save.Posting().partialPaymentPrintsAsDeposit;
    printLine(save, "3", deposit ? "DEPOSIT" : "PARTIAL PAYMENT", description, amount, receiptNumber);
}

void SaveBillPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    const ReceiptEntry& entry = save.Entry();
    auto line = [&](int column) { return slips.TextMatrix(row, column); };
    const db::Currency amount = Money(line(SlipCol::Amount));
    const QString referenceNumber = line(SlipCol::AccountCode);
    const QString id = entry.idNum.trimmed();
    const QString description = line(SlipCol::Description);
    const QString code = line(SlipCol::Code);
    const QString item = line(SlipCol::ItemID);
    const QString firstFlag = line(SlipCol::FeeWithTax);
    const QString secondFlag = line(SlipCol::FeeSecondFlag);
    const PostingRules& rules = save.Posting();
    const QString withholding = rules.withholdingOnRecords ? line(SlipCol::WithholdingTax) : QString();
    const QString discountCode = line(SlipCol::DiscCode);
    db::Currency discount = Money(line(SlipCol::DiscAmount));
    const QString lineType = code == "FP" ? QStringLiteral("P") : QStringLiteral("C");
    const QString kind = patientKind(id);

    Values base = common(save, receiptNumber);
    base.lineKind = lineType;
    base.itemID = item;
    base.patientIDNum = id;

    // The payment itself (B3, B4 and N differ only in these values).
    auto payment = [&](double value, const QString& mark, const QString& source, const QString& payorID,
                       const QString& patientType) {
        Values v = base;
        v.amount = value;
        v.lineMark = mark;
        v.source = source;
        v.referenceNumber = referenceNumber;
        v.payorIDNum = payorID;
        v.transactionCode = code;
        v.patientType = patientType;
        v.paymentLetter = entry.paymentCode.left(1);
        v.firstMark = firstFlag;
        v.secondMark = secondFlag;
        v.lineAttribute = withholding;
        return v;
    };

    // An admission's bill, and every bill where the rules post no bill's
    // discount, is paid at its full amount: no discount, no receivable.
    const bool admission = text::IsNumeric(id);
    if (admission || !rules.billDiscount) discount = db::Currency();
    if (!admission && discount > db::Currency()) {
        Values b1 = base;
        b1.amount = -discount.toDouble();
        b1.source = "CASH";
        b1.payorIDNum = "CASH";
        b1.transactionCode = discountCode;
        b1.patientType = "O";
        b1.lineType = code;
        b1.quantity = 1;
        b1.paymentLetter = "O";
        b1.firstMark = b1.secondMark = "N";
        if (rules.billDiscountNamesRoom) b1.spare2 = entry.payorRoomID;
        save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(b1));

        Values b2 = b1;
        b2.spare2 = entry.payorRoomID;
        b2.amount = discount.toDouble();
        b2.lineMark = "DS";
        b2.source = entry.payorHospnum;
        b2.payorIDNum = id;
        b2.patientType = kind;
        save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(b2));

        save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(
            payment(amount.toDouble(), QString(), "CASH", "CASH", "O")));
        save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(
            payment((amount - discount).toDouble(), "AR", QString(), id, kind)));
    } else {
        save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(
            payment(amount.toDouble(), QString(), QString(), id, kind)));
    }

    if (code == "FP") printLine(save, "8", code + item, description, amount - discount, receiptNumber);
    else printLine(save, "2", "HB", description, amount - discount, receiptNumber);
}

void SaveCompanyPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    const ReceiptEntry& entry = save.Entry();
    auto line = [&](int column) { return slips.TextMatrix(row, column); };
    db::Currency amount = Money(line(SlipCol::Amount));
    const QString reference = line(SlipCol::Reference);
    const QString description = line(SlipCol::Description);
    const QString code = line(SlipCol::Code);
    const QString item = line(SlipCol::ItemID);
    QString withholding = line(SlipCol::WithholdingTax);
    const QString discountCode = line(SlipCol::DiscCode);
    db::Currency discount = Money(line(SlipCol::DiscAmount));
    const QString lineType = code == "FP" ? QStringLiteral("P") : QStringLiteral("C");
    const bool fee = lineType == "P";
    const QString withholdingCode =
        fee ? save.Posting().feeWithholdingCode : save.Posting().otherWithholdingCode;
    const QString kind = patientKind(reference);

    // The pairs: a line paid in cash, then its counterpart on the account.
    auto cashSide = [&](double value, const QString& transactionCode, const QString& discountField) {
        Values v = common(save, receiptNumber);
        v.spare2 = entry.payorRoomID;
        v.amount = value;
        v.lineKind = lineType;
        v.source = "CASH";
        v.payorIDNum = "CASH";
        v.transactionCode = transactionCode;
        v.itemID = item;
        v.patientType = "O";
        v.quantity = 1;
        v.discountCode = discountField;
        v.paymentLetter = "V";
        v.patientIDNum = reference;
        v.firstMark = "Y";
        v.secondMark = "N";
        v.accountNumber = entry.idNum;
        return v;
    };
    auto accountSide = [&](double value, const QString& mark, const QString& transactionCode,
                           const QString& discountField) {
        Values v = cashSide(value, transactionCode, discountField);
        v.lineMark = mark;
        v.source = entry.payorHospnum;
        v.payorIDNum = reference;
        v.patientType = kind;
        return v;
    };
    using services::StoredProcs::BuildSavePaymentDiscountSQL;

    if (discount > db::Currency()) {
        save.Execute(BuildSavePaymentDiscountSQL(cashSide(-discount.toDouble(), discountCode, QString())));
        save.Execute(BuildSavePaymentDiscountSQL(accountSide(discount.toDouble(), "DS", discountCode, QString())));
    } else {
        discount = db::Currency();
    }
    const double tax = services::ToDouble(withholding);
    if (tax > 0) {
        save.Execute(BuildSavePaymentDiscountSQL(cashSide(-tax, withholdingCode, QString())));
        save.Execute(BuildSavePaymentDiscountSQL(accountSide(tax, "WT", withholdingCode, QString())));
    } else {
        withholding = "0";
    }
    if (amount > db::Currency()) {
        save.Execute(BuildSavePaymentDiscountSQL(cashSide(amount.toDouble(), code, discountCode)));
        amount = amount - (discount + Money(withholding));
        save.Execute(BuildSavePaymentDiscountSQL(accountSide(amount.toDouble(), "AR", code, discountCode)));
        printLine(save, reference, code + item, description, amount, receiptNumber);
    }
}

} // namespace payment
