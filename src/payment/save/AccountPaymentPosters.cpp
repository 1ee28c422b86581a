/*
 * Turns one grid row of a receipt paid into an account into calls of a single stored procedure,
 * each built as PaymentDiscountValues and run through ReceiptSave::Execute. A poster reads the
 * row's cells, starts its records from common(), then sets the amounts, marks and payor ids that
 * tell them apart. A deposit makes one record, a bill one or four, and a company's line up to
 * three pairs of a cash record and its counterpart on the account. The print line of a bill or
 * company payment shows the amount net of what was deducted. Nothing is kept between rows.
 */
#include "AccountPaymentPosters.h"

#include "PosterValues.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "services/LinePostings.h"

namespace payment {

namespace {

using Values = services::StoredProcs::PaymentDiscountValues;

// What every statement of these posters carries.
Values common(const ReceiptSave& save, const QString& receiptNumber)
{
    const ReceiptEntry& entry = save.Entry();
    Values v;
    v.payor = posting::RecordPayor(save);
    v.user = posting::User(save);
    v.checkNumber = entry.checkNum;
    v.collectionDate = posting::CollectionDate(save);
    v.receiptNumber = receiptNumber;
    // Only a default: the company poster replaces it with the entry's ID number.
    v.accountNumber = entry.accountNum;
    return v;
}

// "I" for an in-patient's admission number (a number), else "O".
QString patientKind(const QString& id) { return text::IsNumeric(id) ? QStringLiteral("I") : QStringLiteral("O"); }

// Prints with quantity 1 and all discount and card values zero, so the caller must pass an amount
// that is already net.
void printLine(ReceiptSave& save, const QString& account, const QString& slip, const QString& description,
               db::Currency amount, const QString& receiptNumber)
{
    save.ReceiptPrinter().AddDetail(account, slip, description, amount, receiptNumber, QString(), 1, db::Currency(),
                             QString(), db::Currency(), db::Currency(), db::Currency());
}

} // namespace

void SaveDepositLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const posting::SlipLineCells l = posting::ReadSlipLine(save.Slips(), row);
    const ReceiptEntry& entry = save.Entry();
    const QString id = entry.idNum.trimmed();

    Values d = common(save, receiptNumber);
    d.amount = l.amount;
    d.lineKind = "C";
    d.referenceNumber = l.accountCode;
    d.payorIDNum = id;
    d.transactionCode = entry.transCode;
    d.patientType = patientKind(id);
    d.paymentLetter = entry.paymentCode.left(1);
    // Payor and patient are the same person on a deposit, so both ids hold the trimmed ID box.
    d.patientIDNum = id;
    d.firstMark = d.secondMark = "N";
    if (save.Posting().depositType) d.depositType = entry.depositTypeCode;
    save.Execute(services::StoredProcs::SavePaymentDiscountCall(d));

    // The rule changes only the printed word; the record posted above keeps the transaction code
    // as entered.
    const bool deposit = entry.transCode == "DE" || save.Posting().partialPaymentPrintsAsDeposit;
    printLine(save, "3", deposit ? "DEPOSIT" : "PARTIAL PAYMENT", l.description, l.amount, receiptNumber);
}

void SaveBillPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const posting::SlipLineCells l = posting::ReadSlipLine(save.Slips(), row);
    const ReceiptEntry& entry = save.Entry();
    const QString id = entry.idNum.trimmed();
    const PostingRules& rules = save.Posting();
    const QString withholding = rules.withholdingOnRecords ? l.withholdingTax : QString();
    db::Currency discount = l.discount;
    const QString lineType = l.code == "FP" ? QStringLiteral("P") : QStringLiteral("C");
    const QString kind = patientKind(id);

    // base is not changed after this point; b1 and each payment() work on their own copy, so a
    // value set for one record cannot leak into the next.
    Values base = common(save, receiptNumber);
    base.lineKind = lineType;
    base.itemID = l.itemID;
    base.patientIDNum = id;

    // The payment itself (B3, B4 and N differ only in these values).
    auto payment = [&](db::Currency value, const QString& mark, const QString& source, const QString& payorID,
                       const QString& patientType) {
        Values v = base;
        v.amount = value;
        v.lineMark = mark;
        v.source = source;
        v.referenceNumber = l.accountCode;
        v.payorIDNum = payorID;
        v.transactionCode = l.code;
        v.patientType = patientType;
        v.paymentLetter = entry.paymentCode.left(1);
        v.firstMark = l.firstFlag;
        v.secondMark = l.secondFlag;
        v.lineAttribute = withholding;
        return v;
    };

    // An admission's bill, and every bill where the rules post no bill's
    // discount, is paid at its full amount: no discount, no receivable.
    const bool admission = text::IsNumeric(id);
    // Clearing the local discount also makes the print line below show the full amount, in step
    // with the single record posted.
    if (admission || !rules.billDiscount) discount = db::Currency();
    // Four records that balance. With an amount of 1000 and a discount of 200, CASH gets -200 and
    // then 1000, which is the 800 received; the payor's account gets 200 marked "DS" and 800
    // marked "AR", which is the whole bill of 1000.
    if (!admission && discount > db::Currency()) {
        Values b1 = base;
        b1.amount = -discount;
        b1.source = "CASH";
        b1.payorIDNum = "CASH";
        b1.transactionCode = l.discountCode;
        b1.patientType = "O";
        b1.lineType = l.code;
        b1.quantity = 1;
        b1.paymentLetter = "O";
        b1.firstMark = b1.secondMark = "N";
        if (rules.billDiscountNamesRoom) b1.room = entry.payorRoomID;
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(b1));

        // Copied from b1 to keep its discount code, line type, quantity and "O" payment letter.
        // The room is set again because b1 names it only under billDiscountNamesRoom, while this
        // record names it in every case.
        Values b2 = b1;
        b2.room = entry.payorRoomID;
        b2.amount = discount;
        b2.lineMark = "DS";
        b2.source = entry.payorHospnum;
        b2.payorIDNum = id;
        b2.patientType = kind;
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(b2));

        save.Execute(services::StoredProcs::SavePaymentDiscountCall(
            payment(l.amount, QString(), "CASH", "CASH", "O")));
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(
            payment(l.amount - discount, "AR", QString(), id, kind)));
    } else {
        save.Execute(services::StoredProcs::SavePaymentDiscountCall(
            payment(l.amount, QString(), QString(), id, kind)));
    }

    // A doctor's fee prints under its code and item ID; every other bill line prints as "HB".
    if (l.code == "FP") printLine(save, "8", l.code + l.itemID, l.description, l.amount - discount, receiptNumber);
    else printLine(save, "2", "HB", l.description, l.amount - discount, receiptNumber);
}

void SaveCompanyPaymentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const posting::SlipLineCells l = posting::ReadSlipLine(save.Slips(), row);
    const ReceiptEntry& entry = save.Entry();
    db::Currency amount = l.amount;
    db::Currency discount = l.discount;
    const QString lineType = l.code == "FP" ? QStringLiteral("P") : QStringLiteral("C");
    const bool fee = lineType == "P";
    const QString withholdingCode =
        fee ? save.Posting().feeWithholdingCode : save.Posting().otherWithholdingCode;
    // The patient of a company's line is the one in the line's reference, not the ID box, so the
    // kind is judged from the reference.
    const QString kind = patientKind(l.reference);

    // The pairs: a line paid in cash, then its counterpart on the account.
    auto cashSide = [&](db::Currency value, const QString& transactionCode, const QString& discountField) {
        // Every record of the line starts here, the account side included; a value changed here
        // changes both halves of each pair unless accountSide sets it again.
        Values v = common(save, receiptNumber);
        v.room = entry.payorRoomID;
        v.amount = value;
        v.lineKind = lineType;
        v.source = QStringLiteral("CASH");
        v.payorIDNum = QStringLiteral("CASH");
        v.transactionCode = transactionCode;
        v.itemID = l.itemID;
        v.patientType = QStringLiteral("O");
        v.quantity = 1;
        v.discountCode = discountField;
        v.paymentLetter = QStringLiteral("V");
        v.patientIDNum = l.reference;
        v.firstMark = QStringLiteral("Y");
        v.secondMark = QStringLiteral("N");
        v.accountNumber = entry.idNum;
        return v;
    };
    auto accountSide = [&](db::Currency value, const QString& mark, const QString& transactionCode,
                           const QString& discountField) {
        // Keeps the room, item, quantity, "V" letter and patient of the cash record and replaces
        // just the mark, source, payor and patient type.
        Values v = cashSide(value, transactionCode, discountField);
        v.lineMark = mark;
        v.source = entry.payorHospnum;
        v.payorIDNum = l.reference;
        v.patientType = kind;
        return v;
    };
    using services::StoredProcs::SavePaymentDiscountCall;

    if (discount > db::Currency()) {
        save.Execute(SavePaymentDiscountCall(cashSide(-discount, l.discountCode, QString())));
        save.Execute(SavePaymentDiscountCall(accountSide(discount, "DS", l.discountCode, QString())));
    } else {
        // A negative discount is dropped, otherwise the subtraction further down would raise the
        // receivable.
        discount = db::Currency();
    }
    // Stays zero when nothing is withheld, so the receivable below can subtract it without a test.
    db::Currency withheld;
    if (l.withheld > 0) {
        withheld = db::Currency::fromDouble(l.withheld);
        save.Execute(SavePaymentDiscountCall(cashSide(-withheld, withholdingCode, QString())));
        save.Execute(SavePaymentDiscountCall(accountSide(withheld, "WT", withholdingCode, QString())));
    }
    // Without a positive amount there is no payment pair and no print line.
    if (amount > db::Currency()) {
        save.Execute(SavePaymentDiscountCall(cashSide(amount, l.code, l.discountCode)));
        // The cash record above must be built first, as it takes the full amount. With 1000, a
        // discount of 100 and 20 withheld, cash gets -100, -20 and 1000, in all 880; the account
        // gets 100, 20 and the 880 left here, in all 1000. The receipt prints 880.
        amount = amount - (discount + withheld);
        save.Execute(SavePaymentDiscountCall(accountSide(amount, "AR", l.code, l.discountCode)));
        printLine(save, l.reference, l.code + l.itemID, l.description, amount, receiptNumber);
    }
}

} // namespace payment
