#include "SlipLinePosters.h"

#include "PosterValues.h"

#include "payment/entry/PaymentGrids.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

namespace payment {

namespace {

using services::StoredProcs::PaymentDiscountValues;

// The slip line being posted, with what the posters read of the screen.
struct SlipLine : posting::SlipLineCells
{
    QString payor;
    QString checkNum;
    QString accountNum;
    QString paymentLetter;
    QString user;
    QString collectionDate;
    QString patientKind;      // "I" for an admission number, else "O"
};

SlipLine readLine(const ReceiptSave& save, int row)
{
    const ReceiptEntry& entry = save.Entry();
    SlipLine l;
    static_cast<posting::SlipLineCells&>(l) = posting::ReadSlipLine(save.Slips(), row);
    if (!save.Posting().withholdingOnRecords) l.withholdingTax.clear();
    l.payor = text::BackQuote(entry.payor);
    l.checkNum = entry.checkNum;
    l.accountNum = entry.accountNum;
    l.paymentLetter = entry.paymentCode.left(1);
    l.user = posting::User(save);
    l.collectionDate = posting::CollectionDate(save);
    l.patientKind = text::IsNumeric(l.idNum) ? "I" : "O";
    return l;
}

using SlipItem = posting::ItemRow;

// The values every payment and discount line of a slip shares.
PaymentDiscountValues paymentLine(const SlipLine& l, const QString& receiptNumber)
{
    PaymentDiscountValues v;
    v.payor = l.payor;
    v.user = l.user;
    v.collectionDate = l.collectionDate;
    v.patientType = l.patientKind;
    v.receiptNumber = receiptNumber;
    v.slipReference = l.reference;
    v.paymentLetter = l.paymentLetter;
    v.firstMark = QStringLiteral("N");
    v.secondMark = QStringLiteral("N");
    v.accountNumber = l.accountNum;
    return v;
}

// A line of the slip paid in cash: `amount` under `transactionCode`, with
// the slip's discount code and withholding tax.
PaymentDiscountValues cashPaidLine(const SlipLine& l, db::Currency amount, const QString& transactionCode,
                                   double quantity, const QString& receiptNumber)
{
    PaymentDiscountValues v = paymentLine(l, receiptNumber);
    v.amount = amount;
    v.lineKind = QStringLiteral("D");
    v.payorIDNum = QStringLiteral("CASH");
    v.transactionCode = transactionCode;
    v.quantity = quantity;
    v.discountCode = l.discountCode;
    v.patientIDNum = l.idNum;
    v.lineAttribute = l.withholdingTax;
    return v;
}

// The payment line of one item of a walk-in's assessment or package: its
// gross amount paid in cash, its net as the discount column holds it.
PaymentDiscountValues itemPaymentLine(const SlipLine& l, const SlipItem& i, const QString& receiptNumber)
{
    PaymentDiscountValues v = cashPaidLine(l, i.grossAmount(), i.revenue, i.quantity, receiptNumber);
    if (i.isFee()) v.lineKind = QStringLiteral("P");
    v.itemID = i.itemCode;
    v.discount = i.net();
    return v;
}

// A discount line of the slip paid from cash: `discount` off under the
// line's discount code.
PaymentDiscountValues discountLine(const SlipLine& l, db::Currency discount, const QString& receiptNumber)
{
    PaymentDiscountValues v = paymentLine(l, receiptNumber);
    v.amount = -discount;
    v.lineKind = QStringLiteral("D");
    v.checkNumber = l.checkNum;
    v.payorIDNum = QStringLiteral("CASH");
    v.transactionCode = l.discountCode;
    v.patientIDNum = l.idNum;
    return v;
}

void post(ReceiptSave& save, const PaymentDiscountValues& v)
{
    save.Execute(services::StoredProcs::SavePaymentDiscountCall(v));
}

// The print line of a slip's discount.
void printDiscount(ReceiptSave& save, const SlipLine& l, const QString& receiptNumber)
{
    save.ReceiptPrinter().AddDetail("D", l.reference, posting::DiscountClassName(l.discountClass), -l.discount,
                                    receiptNumber, QString(), 1, db::Currency(), QString(), db::Currency(),
                                    db::Currency(), db::Currency());
}

// The print line of an item: a fee on the fee account, else the item on a
// line of its own when the receipt is itemized, else merged into the slip's
// one line.
void printItem(ReceiptSave& save, const SlipLine& l, const SlipItem& i, bool itemized, const QString& receiptNumber)
{
    QString account, slip, description;
    if (i.isFee()) {
        account = "8-84-900";
        slip = i.revenue + i.itemCode;
        description = i.description;
    } else if (itemized) {
        account = i.itemCode;
        slip = l.reference;
        description = i.description;
    } else {
        slip = l.reference;
        description = l.description;
    }
    save.ReceiptPrinter().AddDetail(account, slip, description, i.grossAmount(), receiptNumber, QString(),
                             posting::PrintedQuantity(save, i.quantity), db::Currency(), QString(), db::Currency(),
                             db::Currency(), db::Currency());
}

// The department request of an item: what the performing department works from.
void postCommunication(ReceiptSave& save, const SlipLine& l, const SlipItem& i, const QString& receiptNumber)
{
    save.Execute(services::StoredProcs::SaveCommunicationCall(posting::Communication(
        i, receiptNumber, {.patientName = l.payor, .assessUser = i.assessUser, .sourceID = l.department},
        l.discountCode)));
}

// The department's master entry of an item, when the department keeps one.
void postMaster(ReceiptSave& save, const QString& department, const QString& assessID)
{
    if (const auto master = services::StoredProcs::DepartmentMasterCall(department, assessID)) save.Execute(*master);
}

// The stock card of a stock item: the item at its net amount, or at its
// amount before the discount where the rules book it so (the flag tells the
// discount).
void postStockCard(ReceiptSave& save, const SlipLine& l, const SlipItem& i, bool discounted,
                   const QString& receiptNumber)
{
    save.Execute(services::StockCard::SaveToStockCardCall({
        .departmentCode = i.revenue,
        .itemID = i.itemCode,
        .receiptNumber = receiptNumber,
        .quantity = i.quantity,
        .amount = save.Posting().stockCardAtNet ? i.net() : i.grossAmount(),
        .locationID = i.location,
        .discountCode = l.discountCode,
        .source = "CASH",
        .flag = discounted,
        .slipReference = l.reference,
        .user = l.user,
    }, save.StockCardReads()));
}

} // namespace

// ---------------------------------------------------------------- shared parts

RevenueTotals::RevenueTotals() { m_entries.push_back({"PY", QString(), db::Currency()}); }

void RevenueTotals::AddRevenueAmount(const QString& first, const QString& second, db::Currency amount)
{
    for (RevenueTotal& e : m_entries)
        if (e.Code == first && e.SubCode == second) {
            e.Amount += amount;
            return;
        }
    m_entries.push_back({first, second, amount});
}

std::vector<int> SlipItemRows(const TextGrid& items, const QString& reference)
{
    std::vector<int> rows;
    const int count = items.Rows();
    for (int r = 1; r < count; ++r)
        if (items.TextMatrix(r, ItemCol::SlipRef) == reference) rows.push_back(r);
    return rows;
}

db::Call MarkAssessmentCall(const QString& assessID, const QString& receiptNumber, const QString& database)
{
    return db::Call(database + QStringLiteral("..spCash_MarkAssessment ")).quoted(assessID, u",").quoted(receiptNumber, u"");
}

QString MarkAssessmentSQL(const QString& assessID, const QString& receiptNumber, const QString& database)
{
    return MarkAssessmentCall(assessID, receiptNumber, database).text();
}

QString MarkChargeSlipSQL(const QString& slipNumber, const QString& receiptNumber)
{
    return "billing..spCash_MarkChargeSlip " + services::sql::Text(slipNumber) + ","
           + services::sql::Text(receiptNumber);
}

// ---------------------------------------------------------------- charge slip

void SaveChargeSlipLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const SlipLine l = readLine(save, row);
    RevenueTotals totals;
    const bool itemized = save.ItemizedReceipt();

    for (int r : SlipItemRows(save.Items(), l.reference)) {
        const SlipItem i = posting::ReadItemRow(save.Items(), r, false);
        printItem(save, l, i, itemized, receiptNumber);
        if (i.isFee()) totals.AddRevenueAmount("FP", i.itemCode, i.grossAmount());
        else totals.AddRevenueAmount("PY", QString(), i.grossAmount());
    }

    if (l.discount != db::Currency()) {
        PaymentDiscountValues first = discountLine(l, l.discount, receiptNumber);
        first.referenceNumber = l.discountReference();
        first.lineType = l.department;
        first.lineAttribute = l.withholdingTax;
        post(save, first);

        PaymentDiscountValues second = first;
        second.amount = l.discount;
        second.payorIDNum = l.idNum;
        second.patientType = "O";
        second.patientIDNum.clear();
        post(save, second);

        totals.AddRevenueAmount("PY", QString(), -l.discount);
        printDiscount(save, l, receiptNumber);
    }

    for (const RevenueTotals::RevenueTotal& e : totals.Entries()) {
        if (e.Amount == db::Currency()) continue;
        PaymentDiscountValues v = paymentLine(l, receiptNumber);
        v.amount = e.Amount;
        v.lineKind = e.Code == "FP" ? "P" : "C";
        v.checkNumber = l.checkNum;
        v.referenceNumber = l.accountCode;
        v.payorIDNum = l.idNum;
        v.transactionCode = e.Code;
        v.itemID = e.SubCode;
        v.lineType = l.department;
        v.patientIDNum = l.idNum;
        v.lineAttribute = l.withholdingTax;
        post(save, v);
    }

    save.Execute(MarkChargeSlipSQL(l.reference, receiptNumber));
}

// ---------------------------------------------------------------- assessment

void SaveAssessmentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const SlipLine l = readLine(save, row);
    const bool discounted = l.discount != db::Currency();
    const PostingRules& rules = save.Posting();
    const bool perItemDiscount =
        rules.clientItemDiscount && save.Context().client == "FOLQ" && l.discountCode == "FD";

    bool discountPosted = false;
    if (discounted && !perItemDiscount) {
        discountPosted = true;
        PaymentDiscountValues v = discountLine(l, l.discount, receiptNumber);
        v.referenceNumber = l.discountReference();
        post(save, v);
        printDiscount(save, l, receiptNumber);
    }

    const bool itemized = save.ItemizedReceipt();
    // The departments whose items go first to their revenue's master.
    const QStringList& masterFromRevenue = rules.masterFromRevenue;

    for (int r : SlipItemRows(save.Items(), l.reference)) {
        const SlipItem i = posting::ReadItemRow(save.Items(), r, discounted);
        postCommunication(save, l, i, receiptNumber);

        PaymentDiscountValues payment = itemPaymentLine(l, i, receiptNumber);
        if (rules.assessmentHospitalNumber) payment.source = i.hospNum;
        post(save, payment);

        // Each statement is checked on its own: a message the payment line
        // left would be gone once the next statement ran.
        if (perItemDiscount && i.discount != db::Currency()) {
            PaymentDiscountValues v = discountLine(l, i.discount, receiptNumber);
            v.itemID = i.itemCode;
            post(save, v);
        }

        const QString firstMaster =
            l.department.isEmpty() || masterFromRevenue.contains(l.department) ? i.revenue : l.department;
        postMaster(save, firstMaster, i.assessID);

        if (i.stock) {
            postStockCard(save, l, i, discountPosted, receiptNumber);
            if (i.itemCode.endsWith('P'))
                save.Execute(services::StockCard::BuildPackageStockCardSQL({
                    .itemID = i.itemCode,
                    .receiptNumber = receiptNumber,
                    .packageText = l.idNum,
                    .departmentCode = i.revenue,
                    .locationID = i.location,
                    .secondPackageText = l.accountCode,
                    .thirdPackageText = i.assessUser,
                    .flag = discountPosted,
                }));
            // The department's own master for a stock item, asked again even
            // when it is the first one: the master procedures keep one entry
            // per department and receipt, so the repeat adds nothing.
            postMaster(save, l.department.isEmpty() ? i.revenue : l.department, i.assessID);
        }

        save.Execute(MarkAssessmentCall(i.assessID, receiptNumber));
        printItem(save, l, i, itemized, receiptNumber);
    }
}

// ---------------------------------------------------------------- package

void SavePackageLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const SlipLine l = readLine(save, row);
    const bool discounted = l.discount != db::Currency();

    PaymentDiscountValues package = cashPaidLine(l, l.amount, l.department, 1, receiptNumber);
    package.packageCode = l.packageCode;
    post(save, package);

    if (discounted) {
        PaymentDiscountValues v = paymentLine(l, receiptNumber);
        v.amount = -l.discount;
        v.lineKind = QStringLiteral("D");
        v.referenceNumber = l.discountReference();
        v.payorIDNum = l.idNum;
        v.transactionCode = l.discountCode;
        v.packageCode = l.packageCode;
        v.patientIDNum = l.idNum;
        v.lineAttribute = l.withholdingTax;
        post(save, v);
        printDiscount(save, l, receiptNumber);
    }

    // The package prints with 1, or with the quantity of its last item (0
    // without items) where the rules say so.
    const bool lastItemQuantity = save.Posting().packagePrintsLastItemQuantity;
    double packageQuantity = lastItemQuantity ? 0 : 1;
    for (int r : SlipItemRows(save.Items(), l.reference)) {
        const SlipItem i = posting::ReadItemRow(save.Items(), r, discounted);
        if (lastItemQuantity) packageQuantity = i.quantity;
        postCommunication(save, l, i, receiptNumber);

        if (i.grossAmount() != db::Currency()) {
            PaymentDiscountValues v = itemPaymentLine(l, i, receiptNumber);
            v.packageCode = l.packageCode;
            post(save, v);
        }

        postMaster(save, l.department.isEmpty() ? i.revenue : l.department, i.assessID);
        if (i.stock) postStockCard(save, l, i, discounted, receiptNumber);
        save.Execute(MarkAssessmentCall(i.assessID, receiptNumber));
    }

    save.ReceiptPrinter().AddDetail(QString(), l.reference, l.description, l.amount, receiptNumber, QString(),
                             packageQuantity, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());
}

} // namespace payment
