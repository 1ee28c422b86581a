#include "SlipLinePosters.h"

#include "PosterValues.h"

#include "payment/entry/PaymentGrids.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/CurrentUserValues.h"
#include "services/LinePostings.h"
#include "services/Module1.h"
#include "services/SqlValues.h"

namespace payment {

namespace {

using services::StoredProcs::PaymentDiscountValues;

db::Currency money(const QString& text) { return db::Currency::fromDouble(services::ToDouble(text)); }

// The description of a slip's discount print line: the class as listed
// ("SC-SENIOR CITIZEN") after its code and separator.  A class too short to
// have a name prints none rather than failing the whole save.
QString discountClassName(const QString& discountClass)
{
    return discountClass.size() > 3 ? discountClass.mid(3) : QString();
}

// The slip line being posted, with what the posters read of the screen.
struct SlipLine
{
    QString reference;        // slip or assessment number
    QString description;
    db::Currency amount;
    QString discountCode;
    db::Currency discount;
    QString accountCode;      // "Ref. No." of the slip
    QString idNum;
    QString department;       // the slip's department
    QString discountClass;    // "SC-SENIOR CITIZEN"
    QString packageCode;
    QString withholdingTax;

    QString payor;
    QString checkNum;
    QString accountNum;
    QString paymentLetter;
    QString user;
    QString collectionDate;
    QString patientKind;      // "I" for an admission number, else "O"

    // Where a discount line points: the diagnostic department's discounts
    // go to no account.
    QString discountReference() const { return department == "DI" ? QStringLiteral("0") : accountCode; }
};

SlipLine readLine(const ReceiptSave& save, int row)
{
    const TextGrid& slips = save.Slips();
    auto cell = [&](int column) { return slips.TextMatrix(row, column); };
    const ReceiptEntry& entry = save.Entry();
    SlipLine l;
    l.reference = cell(SlipCol::Reference);
    l.description = cell(SlipCol::Description);
    l.amount = money(cell(SlipCol::Amount));
    l.discountCode = cell(SlipCol::DiscCode);
    l.discount = money(cell(SlipCol::DiscAmount));
    l.accountCode = cell(SlipCol::AccountCode);
    l.idNum = cell(SlipCol::IDNum);
    l.department = cell(SlipCol::SourceID);
    l.discountClass = cell(SlipCol::MSS);
    l.packageCode = cell(SlipCol::PackageCode);
    if (save.Posting().withholdingOnRecords) l.withholdingTax = cell(SlipCol::WithholdingTax);
    l.payor = text::BackQuote(entry.payor);
    l.checkNum = entry.checkNum;
    l.accountNum = entry.accountNum;
    l.paymentLetter = entry.paymentCode.left(1);
    l.user = services::CurrentEmployeeCode();
    l.collectionDate = text::Format(session::Working().CutOffDate, "MM/dd/yyyy");
    l.patientKind = text::IsNumeric(l.idNum) ? "I" : "O";
    return l;
}

// One item row of the slip.
struct SlipItem
{
    QString revenue;
    QString itemCode;
    QString description;      // apostrophes as back-quotes, trimmed
    QString group;
    QString assessID;
    QString requestDoc;
    QString stockFlag;        // "1" for a stock item
    QString location;
    QString hospNum;
    QString assessUser;
    double quantity = 1;
    db::Currency gross;
    db::Currency discount;    // the item's share of the line's discount
    db::Currency net;

    bool isFee() const { return group == "F"; }
};

// `discounted`: the line carries a discount; otherwise the items' shares are
// ignored, whatever the grid holds.
SlipItem readItem(const TextGrid& items, int row, bool discounted)
{
    auto cell = [&](int column) { return items.TextMatrix(row, column); };
    SlipItem i;
    i.revenue = cell(ItemCol::DeptCode);
    i.itemCode = cell(ItemCol::ItemCode);
    i.description = text::BackQuote(cell(ItemCol::Description)).trimmed();
    i.group = cell(ItemCol::LedgerGroup);
    i.assessID = cell(ItemCol::AssessLineID);
    i.requestDoc = cell(ItemCol::RequestDocID);
    i.stockFlag = cell(ItemCol::HasLocation);
    i.location = cell(ItemCol::Location);
    i.hospNum = cell(ItemCol::HospNum);
    i.assessUser = cell(ItemCol::AssessUser);
    i.quantity = services::ToDouble(cell(ItemCol::Quantity));
    if (i.quantity == 0) i.quantity = 1;
    i.gross = money(cell(ItemCol::GrossAmount));
    i.discount = discounted ? money(cell(ItemCol::Discount)) : db::Currency();
    i.net = i.gross - i.discount;
    return i;
}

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
    v.firstMark = "N";
    v.secondMark = "N";
    v.accountNumber = l.accountNum;
    return v;
}

// The payment line of one item of a walk-in's assessment or package: its
// gross amount paid in cash, its net as the discount column holds it.
PaymentDiscountValues itemPaymentLine(const SlipLine& l, const SlipItem& i, const QString& receiptNumber)
{
    PaymentDiscountValues v = paymentLine(l, receiptNumber);
    v.amount = i.gross.toDouble();
    v.lineKind = i.isFee() ? "P" : "D";
    v.payorIDNum = "CASH";
    v.transactionCode = i.revenue;
    v.itemID = i.itemCode;
    v.quantity = i.quantity;
    v.discountCode = l.discountCode;
    v.discount = i.net;
    v.patientIDNum = l.idNum;
    v.lineAttribute = l.withholdingTax;
    return v;
}

void post(ReceiptSave& save, const PaymentDiscountValues& v)
{
    save.Execute(services::StoredProcs::BuildSavePaymentDiscountSQL(v));
}

// The print line of a slip's discount.
void printDiscount(ReceiptSave& save, const SlipLine& l, const QString& receiptNumber)
{
    save.ReceiptPrinter().AddDetail("D", l.reference, discountClassName(l.discountClass), -l.discount, receiptNumber,
                             QString(), 1, db::Currency(), QString(), db::Currency(), db::Currency(), db::Currency());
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
    save.ReceiptPrinter().AddDetail(account, slip, description, i.gross, receiptNumber, QString(),
                             posting::PrintedQuantity(save, i.quantity), db::Currency(), QString(), db::Currency(),
                             db::Currency(), db::Currency());
}

// The department request of an item: what the performing department works from.
void postCommunication(ReceiptSave& save, const SlipLine& l, const SlipItem& i, const QString& receiptNumber)
{
    save.Execute(services::StoredProcs::BuildSaveCommunicationSQL(
        i.revenue, receiptNumber, l.payor, i.gross, float(i.quantity), i.assessUser, i.itemCode, l.department,
        i.requestDoc, i.assessID, i.hospNum, l.discountCode, i.net));
}

// The department's master entry of an item, when the department keeps one.
void postMaster(ReceiptSave& save, const QString& department, const QString& assessID)
{
    const QString sql = services::StoredProcs::GetDepartmentMasterSQL(department, assessID);
    if (!sql.isEmpty()) save.Execute(sql);
}

// The stock card of a stock item: the item at its net amount, or at its
// amount before the discount where the rules book it so (the flag tells the
// discount).
void postStockCard(ReceiptSave& save, const SlipLine& l, const SlipItem& i, bool discounted,
                   const QString& receiptNumber)
{
    const db::Currency amount = save.Posting().stockCardAtNet ? i.net : i.gross;
    save.Execute(services::StockCard::BuildSaveToStockCardSQL(i.revenue, i.itemCode, receiptNumber, i.quantity,
                                                              amount.toDouble(), i.location, l.discountCode, "CASH",
                                                              discounted, l.reference, 0));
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

QString MarkAssessmentSQL(const QString& assessID, const QString& receiptNumber, const QString& database)
{
    return database + "..spCash_MarkAssessment " + services::sql::Text(assessID) + ","
           + services::sql::Text(receiptNumber);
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
        const SlipItem i = readItem(save.Items(), r, false);
        printItem(save, l, i, itemized, receiptNumber);
        if (i.isFee()) totals.AddRevenueAmount("FP", i.itemCode, i.gross);
        else totals.AddRevenueAmount("PY", QString(), i.gross);
    }

    if (l.discount != db::Currency()) {
        PaymentDiscountValues first = paymentLine(l, receiptNumber);
        first.amount = (-l.discount).toDouble();
        first.lineKind = "D";
        first.checkNumber = l.checkNum;
        first.referenceNumber = l.discountReference();
        first.payorIDNum = "CASH";
        first.transactionCode = l.discountCode;
        first.lineType = l.department;
        first.patientIDNum = l.idNum;
        first.lineAttribute = l.withholdingTax;
        post(save, first);

        PaymentDiscountValues second = first;
        second.amount = l.discount.toDouble();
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
        v.amount = e.Amount.toDouble();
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
        rules.clientItemDiscount && session::Working().ClientName == "FOLQ" && l.discountCode == "FD";

    bool discountPosted = false;
    if (discounted && !perItemDiscount) {
        discountPosted = true;
        PaymentDiscountValues v = paymentLine(l, receiptNumber);
        v.amount = (-l.discount).toDouble();
        v.lineKind = "D";
        v.checkNumber = l.checkNum;
        v.referenceNumber = l.discountReference();
        v.payorIDNum = "CASH";
        v.transactionCode = l.discountCode;
        v.patientIDNum = l.idNum;
        post(save, v);
        printDiscount(save, l, receiptNumber);
    }

    const bool itemized = save.ItemizedReceipt();
    // The departments whose items go first to their revenue's master.
    const QStringList& masterFromRevenue = rules.masterFromRevenue;

    for (int r : SlipItemRows(save.Items(), l.reference)) {
        const SlipItem i = readItem(save.Items(), r, discounted);
        postCommunication(save, l, i, receiptNumber);

        PaymentDiscountValues payment = itemPaymentLine(l, i, receiptNumber);
        if (rules.assessmentHospitalNumber) payment.source = i.hospNum;
        post(save, payment);

        // Each statement is checked on its own: a message the payment line
        // left would be gone once the next statement ran.
        if (perItemDiscount && i.discount != db::Currency()) {
            PaymentDiscountValues v = paymentLine(l, receiptNumber);
            v.amount = (-i.discount).toDouble();
            v.lineKind = "D";
            v.checkNumber = l.checkNum;
            v.payorIDNum = "CASH";
            v.transactionCode = l.discountCode;
            v.itemID = i.itemCode;
            v.patientIDNum = l.idNum;
            post(save, v);
        }

        const QString firstMaster =
            l.department.isEmpty() || masterFromRevenue.contains(l.department) ? i.revenue : l.department;
        postMaster(save, firstMaster, i.assessID);

        if (i.stockFlag == "1") {
            postStockCard(save, l, i, discountPosted, receiptNumber);
            if (i.itemCode.endsWith('P'))
                save.Execute(services::StockCard::BuildPackageStockCardSQL(i.itemCode, receiptNumber, l.idNum,
                                                                           i.revenue, i.location, l.accountCode,
                                                                           i.assessUser, discountPosted));
            // The department's own master for a stock item, asked again even
            // when it is the first one: the master procedures keep one entry
            // per department and receipt, so the repeat adds nothing.
            postMaster(save, l.department.isEmpty() ? i.revenue : l.department, i.assessID);
        }

        save.Execute(MarkAssessmentSQL(i.assessID, receiptNumber));
        printItem(save, l, i, itemized, receiptNumber);
    }
}

// ---------------------------------------------------------------- package

void SavePackageLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const SlipLine l = readLine(save, row);
    const bool discounted = l.discount != db::Currency();

    PaymentDiscountValues package = paymentLine(l, receiptNumber);
    package.amount = l.amount.toDouble();
    package.lineKind = "D";
    package.payorIDNum = "CASH";
    package.transactionCode = l.department;
    package.quantity = 1;
    package.discountCode = l.discountCode;
    package.spare23 = l.packageCode;
    package.patientIDNum = l.idNum;
    package.lineAttribute = l.withholdingTax;
    post(save, package);

    if (discounted) {
        PaymentDiscountValues v = paymentLine(l, receiptNumber);
        v.amount = (-l.discount).toDouble();
        v.lineKind = "D";
        v.referenceNumber = l.discountReference();
        v.payorIDNum = l.idNum;
        v.transactionCode = l.discountCode;
        v.spare23 = l.packageCode;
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
        const SlipItem i = readItem(save.Items(), r, discounted);
        if (lastItemQuantity) packageQuantity = i.quantity;
        postCommunication(save, l, i, receiptNumber);

        if (i.gross != db::Currency()) {
            PaymentDiscountValues v = itemPaymentLine(l, i, receiptNumber);
            v.spare23 = l.packageCode;
            post(save, v);
        }

        postMaster(save, l.department.isEmpty() ? i.revenue : l.department, i.assessID);
        if (i.stockFlag == "1") postStockCard(save, l, i, discounted, receiptNumber);
        save.Execute(MarkAssessmentSQL(i.assessID, receiptNumber));
    }

    save.ReceiptPrinter().AddDetail(QString(), l.reference, l.description, l.amount, receiptNumber, QString(),
                             packageQuantity, db::Currency(), QString(), db::Currency(), db::Currency(),
                             db::Currency());
}

} // namespace payment
