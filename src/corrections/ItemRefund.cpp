/*
 * Turns the chosen items of one receipt into the ordered list of SQL statements that give them
 * back, and reads what a receipt's items hold now. The list is built in two passes: first the
 * statements for each item, then those for each charge slip, with the receipt's own deduction and
 * the give-back rule at the end. The slip pass, the receipt's total and the give-back rule all
 * take their figures from the same grouping, so they agree with each other. Nothing is posted
 * here, but the stock returns read through the context's connection while the list is being built,
 * so that connection must be usable at that time.
 */
#include "ItemRefund.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/SqlValues.h"

#include <algorithm>

namespace corrections {

namespace {

// A numeric ID gives "I" and anything else "O", so "CASH" comes out as "O".
QString inOut(const QString& idNum) { return text::IsNumeric(idNum) ? "I" : "O"; }

// For the values that take the date as text; the cash lines are given the context's date itself.
QString collectionDate(const services::PostingContext& context)
{
    return text::Format(context.collectionDate, "mm/dd/yyyy");
}

// What every payment and discount line of the refund shares.
services::StoredProcs::PaymentDiscountValues paymentLine(const ItemRefund& refund,
                                                        const services::PostingContext& context)
{
    // Amount, line kind, transaction code, receipt number and patient are left for the caller to
    // set on its own copy.
    services::StoredProcs::PaymentDiscountValues v;
    v.payor = refund.payor;
    v.user = context.user;
    v.collectionDate = collectionDate(context);
    v.payorIDNum = "CASH";
    v.paymentLetter = refund.paymentMode;
    v.firstMark = "N";
    v.secondMark = "N";
    return v;
}

// slipTotals fills this by position, so the order of the fields matters: two of the strings
// swapped would still compile and post under the wrong heading.
struct SlipTotals
{
    QString chargeSlip;
    db::Currency amount;
    db::Currency discount;
    db::Currency net;
    QString idNum;
    QString discountType;
    QString referenceCode;
};

// The refund's charge slips in order of first appearance, each with its
// items' totals and the first item's patient, discount type and reference.
std::vector<SlipTotals> slipTotals(const ItemRefund& refund)
{
    std::vector<SlipTotals> slips;
    for (const RefundItem& i : refund.items) {
        // A linear search over a vector rather than a map keeps the slips in the order the items
        // name them, and so the statements too.
        auto slip = std::find_if(slips.begin(), slips.end(),
                                 [&](const SlipTotals& s) { return s.chargeSlip == i.chargeSlip; });
        // insert may move the whole vector, so the iterator it returns replaces the old one before
        // the sums below use it.
        if (slip == slips.end())
            slip = slips.insert(slips.end(), {i.chargeSlip, {}, {}, {}, i.idNum, i.discountType, i.referenceCode});
        // A new slip starts at zero, so its first item is added here like the rest: items of
        // 100/10/90 and 50/0/50 make a slip of 150/10/140.
        slip->amount += i.amount;
        slip->discount += i.discount;
        slip->net += i.net;
    }
    // A slip whose items hold no amount deducts nothing.
    std::erase_if(slips, [](const SlipTotals& s) { return s.amount.isZero(); });
    return slips;
}

} // namespace

db::Currency ItemRefund::Total() const
{
    db::Currency total;
    // Summed over the slips and not the items, so that the receipt is lowered by exactly what its
    // slips are.
    for (const SlipTotals& s : slipTotals(*this)) total += s.net;
    return total;
}

// The order of the list is part of the result and must be kept when the statements are run. With
// no items only the receipt's deduction remains, for a total of zero.
QStringList ItemRefundSQL(const ItemRefund& refund, const services::PostingContext& context)
{
    using services::StoredProcs::BuildSaveCashTransSQL;
    using services::StoredProcs::BuildSavePaymentDiscountSQL;
    using services::StockCard::BuildSaveToStockCardSQL;
    using services::StockCard::StockCardReads;
    const QString& user = context.user;
    // The stock cards and the server's time read on the program's connection
    // as each return is written.
    StockCardReads reads(context.connection, StockCardReads::Reading::AtEachMovement);
    const QString receiptNumber = refund.receiptNumber;
    // replace changes the string it is called on, hence the copy. "OR123" becomes "AS123"; a
    // number without "OR" stays as it is.
    const QString asNumber = QString(receiptNumber).replace("OR", "AS");
    // Escaped for the statements put together by hand here; the Build functions are handed the
    // plain number.
    const QString receipt = text::SqlSafe(receiptNumber);
    QStringList sql;
    for (const RefundItem& i : refund.items) {
        // Built once and added at one of two places, before or after the item's own lines,
        // depending on goodsAlone.
        const QString revoke =
            "BILLING..spCash_RevokePaidItem '" + text::SqlSafe(i.assessID) + "','" + receipt + "'";
        // Goods coming back without money are taken only while their sale
        // rows still have them out: asked before their return is written,
        // so that goods another terminal gave back meanwhile refuse the
        // refund instead of posting one that moves nothing.
        const bool goodsAlone = i.amount.isZero() && i.net.isZero() && !i.locationID.isEmpty();
        if (goodsAlone) sql << revoke;
        // The goods back on the stock card: a walk-in's under the receipt at
        // what was paid, the discount beside it; a patient's under the "AS"
        // number at the gross, marked discounted.
        const auto stockReturn = [&](bool walkIn) {
            // Quantity and amount are negated because the goods come back: 2 pieces with a gross
            // of 100 and a net of 90 are written as -2 with -90 for a walk-in and -100 for a
            // patient.
            services::StockCard::SaveToStockCardValues v{.departmentCode = i.revenueID,
                                                         .itemID = i.itemID,
                                                         .receiptNumber = walkIn ? receiptNumber : asNumber,
                                                         .quantity = -i.quantity,
                                                         .amount = walkIn ? -i.net : -i.amount,
                                                         .locationID = i.locationID,
                                                         .discountCode = i.discountType,
                                                         .source = walkIn ? QStringLiteral("CASH") : i.idNum,
                                                         .slipReference = i.chargeSlip,
                                                         .user = user};
            if (walkIn) v.secondAmount = i.discount;
            else v.flag = !i.discount.isZero();
            return BuildSaveToStockCardSQL(v, reads);
        };
        if (i.idNum == "CASH") {
            // Carries the gross and the net, both negative: -100 and -90 for an item with a
            // discount of 10.
            sql << BuildSaveCashTransSQL({.departmentCode = i.revenueID,
                                          .receiptNumber = receiptNumber,
                                          .amount = -i.amount,
                                          .quantity = float(-i.quantity),
                                          .user = user,
                                          .itemID = i.itemID,
                                          .departmentID = i.sourceID,
                                          .requestDocID = i.requestDocID,
                                          .assessID = i.assessID,
                                          .referenceNumber = i.referenceCode,
                                          .discountCode = i.discountType,
                                          .netAmount = -i.net,
                                          .collectionDate = context.collectionDate});
            if (!i.locationID.isEmpty()) sql << stockReturn(true);
            // The discount goes back as a positive line of its own, so -100 and +10 come to the
            // -90 that was paid. An item without a discount type is booked under "SE".
            if (!i.discount.isZero())
                sql << BuildSaveCashTransSQL(
                    {.departmentCode = i.discountType.isEmpty() ? QStringLiteral("SE") : i.discountType,
                     .receiptNumber = receiptNumber,
                     .amount = i.discount,
                     .user = user,
                     .departmentID = i.sourceID,
                     .requestDocID = i.requestDocID,
                     .assessID = i.assessID,
                     .referenceNumber = i.referenceCode,
                     .collectionDate = context.collectionDate});
        } else {
            // A patient's item gets one line here under the "AS" number; the money and the
            // discount follow once for each slip, under the receipt's number.
            auto v = paymentLine(refund, context);
            v.amount = -i.amount;
            v.lineKind = i.revenueID == "MD" ? "P" : "D";
            v.transactionCode = i.revenueID;
            v.itemID = i.itemID;
            v.patientType = inOut(i.idNum);
            v.receiptNumber = asNumber;
            v.slipReference = i.chargeSlip;
            v.quantity = -i.quantity;
            v.discountCode = i.discountType;
            v.discount = -i.net;
            v.patientIDNum = i.idNum;
            sql << BuildSavePaymentDiscountSQL(v);
            if (!i.locationID.isEmpty()) sql << stockReturn(false);
        }
        // Every other item is revoked after its lines, so each item is revoked exactly once.
        if (!goodsAlone) sql << revoke;
    }
    for (const SlipTotals& s : slipTotals(refund)) {
        sql << "BILLING..spCash_DeductChargeSlips '" + receipt + "','" + text::SqlSafe(s.chargeSlip) + "','"
                   + services::sql::Money(s.amount) + "','" + services::sql::Money(s.discount) + "','"
                   + services::sql::Money(s.net) + "'";
        // Walk-ins are left out because their discount was already written item by item. The
        // slip's ID is that of its first item.
        if (s.idNum != "CASH") {
            auto v = paymentLine(refund, context);
            v.referenceNumber = s.referenceCode;
            v.receiptNumber = receiptNumber;
            v.slipReference = s.chargeSlip;
            v.patientIDNum = s.idNum;
            v.patientType = inOut(s.idNum);
            // Three separate copies, so the changes to one line don't reach the others. With a net
            // of 90 and a discount of 10 they carry -90, +10 and -10: the two discount lines
            // cancel out, the last of them booked to "CASH" instead of the patient.
            auto c = v, d = v, in = v;
            c.amount = -s.net;
            c.lineKind = "C";
            c.transactionCode = "CB";
            d.amount = s.discount;
            d.lineKind = "D";
            d.transactionCode = s.discountType;
            in.amount = -s.discount;
            in.lineKind = "D";
            in.transactionCode = "IN";
            in.patientType = "O";
            in.patientIDNum = "CASH";
            sql << BuildSavePaymentDiscountSQL(c) << BuildSavePaymentDiscountSQL(d) << BuildSavePaymentDiscountSQL(in);
        }
    }
    // Equals the sum of the nets deducted from the slips above.
    sql << "BILLING..spCash_DeductORMaster '" + receipt + "','" + services::sql::Money(refund.Total()) + "'";
    // The slips' own credit-back lines are written above; the rule lowers
    // the notice and evens out a slip that holds nothing any more.
    for (const SlipTotals& s : slipTotals(refund))
        sql << services::StoredProcs::BuildGiveBackAccountSQL(
            {.receiptNumber = receiptNumber,
             .slip = s.chargeSlip,
             .user = user,
             .collectionDate = collectionDate(context),
             .given = s.net,
             .ownLines = true});
    return sql;
}

std::map<QString, ItemAmounts> HeldItems(db::Connection& connection, const QString& receiptNumber)
{
    // Stays empty when the server lists no items for the receipt.
    std::map<QString, ItemAmounts> held;
    db::Recordset rs = connection.OpenRecordset("billing..spCash_SearchReceiptDetails '0','"
                                                + text::SqlSafe(receiptNumber) + "','0'");
    for (; !rs.Eof(); rs.MoveNext())
        held[rs.Fields("Assessment Line").Text()] = {rs.Fields("Amount").Money(), rs.Fields("Discount").Money(),
                                                     rs.Fields("Net Amount").Money()};
    return held;
}

} // namespace corrections
