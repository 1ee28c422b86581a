#include "CashAssessmentPoster.h"

#include "PosterValues.h"
#include "SlipLinePosters.h"

#include "payment/entry/PaymentGrids.h"

#include "session/WorkingValues.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/SqlValues.h"

namespace payment {

namespace {

using posting::Money;

// A number as the assessment call takes it: a leading blank when it is not
// negative, then its plain text.
QString signedNumber(double value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + posting::PlainNumber(value); }

struct Item
{
    QString revenue, itemCode, description;
    double quantity = 1, gross = 0;
    QString group, assessID, departmentID, requestDocID, location, hospNum, idNum;
    bool stock = false;
    QString cardNum, cardType, cardDiscount;
    db::Currency cashPrice;
};

Item readItem(const TextGrid& items, int r)
{
    auto cell = [&](int column) { return items.TextMatrix(r, column); };
    Item it;
    it.revenue = cell(ItemCol::DeptCode);
    it.itemCode = cell(ItemCol::ItemCode);
    it.description = text::BackQuote(cell(ItemCol::Description)).trimmed();
    it.quantity = services::ToDouble(cell(ItemCol::Quantity));
    if (it.quantity == 0) it.quantity = 1;
    it.gross = services::ToDouble(cell(ItemCol::GrossAmount));
    it.group = cell(ItemCol::LedgerGroup);
    it.assessID = cell(ItemCol::AssessLineID);
    it.departmentID = cell(ItemCol::Department);
    it.requestDocID = cell(ItemCol::RequestDocID);
    it.stock = cell(ItemCol::HasLocation) == "1";
    it.location = cell(ItemCol::Location);
    it.hospNum = cell(ItemCol::HospNum);
    it.idNum = cell(ItemCol::AssessIDNum);
    it.cardNum = cell(ItemCol::CardNum);
    it.cardType = cell(ItemCol::CardType);
    it.cardDiscount = cell(ItemCol::CardDiscount);
    // The KRA loaders bring the cash price along; a typed item has none, and
    // then the price is worked out as for every other client instead of
    // failing the save.
    const QString cashPrice = cell(ItemCol::CashPrice);
    if (session::Working().ClientName == "KRA" && text::IsNumeric(cashPrice))
        it.cashPrice = text::ToCurrency(cashPrice);
    else
        it.cashPrice = db::Currency::fromDouble(it.gross / it.quantity);

    // A stock item without an item code cannot go on a stock card: it is
    // posted as a non-stock item of the location's own revenue.
    if (it.itemCode.isEmpty() && it.stock) {
        it.stock = false;
        if (it.location == "21") it.revenue = "SC";
        else if (it.location == "20") it.revenue = "15";
    }
    return it;
}

// The card discount of one unit, to the centavo, as the card line and the
// receipt carry it.
double cardDiscountPerUnit(const Item& it)
{
    const double perUnit = it.cashPrice.toDouble() * services::ToDouble(it.cardDiscount) / 100;
    return services::ToDouble(text::Format(perUnit, "#####0.00"));
}

QString assessmentSQL(const QString& receiptNumber, const QString& payor, const Item& it, const QString& idBox)
{
    const QStringList values = {
        receiptNumber, payor, it.itemCode, it.revenue, signedNumber(it.quantity), signedNumber(it.gross),
        it.departmentID, posting::User(), idBox, it.hospNum, QString(), QString(),
    };
    QStringList safe;
    for (const QString& v : values) safe << text::SqlSafe(v);
    return "Patient_Data..spPatient_data_Assessment '" + safe.join("', '") + "'";
}

QString assessmentIDLookupSQL(const QString& receiptNumber, const Item& it, const QString& idBox)
{
    const QStringList values = {receiptNumber, it.hospNum, idBox, it.revenue, it.itemCode};
    QStringList safe;
    for (const QString& v : values) safe << text::SqlSafe(v);
    return "BILLING..spCash_LoadCashAssessmentID '" + safe.join("','") + "'";
}

QString pharmaCardSQL(const QString& receiptNumber, const Item& it, double perUnitDiscount)
{
    const double gross = it.cashPrice.toDouble() * it.quantity;
    const double discount = perUnitDiscount * it.quantity;
    const double net = gross - (db::Currency::fromDouble(perUnitDiscount) * it.quantity).toDouble();
    auto safe = [](const QString& v) { return text::SqlSafe(v); };
    return "Billing..spCash_SaveTotbPharmaCardStockcard '" + safe(it.cardNum) + "', '" + safe(it.itemCode) + "', '"
           + safe(receiptNumber) + "', " + posting::PlainNumber(it.quantity) + ", '" + safe(it.cardType) + "', "
           + posting::PlainNumber(gross) + ", " + posting::PlainNumber(discount) + ", " + posting::PlainNumber(net)
           + ", '" + safe(it.cardDiscount) + "', '', '', '" + posting::PlainNumber(it.cashPrice.toDouble()) + "'";
}

} // namespace

void SaveCashAssessmentLine(ReceiptSave& save, int row, const QString& receiptNumber)
{
    const TextGrid& slips = save.Slips();
    const TextGrid& items = save.Items();
    const ReceiptEntry& entry = save.Entry();
    auto line = [&](int column) { return slips.TextMatrix(row, column); };

    const QString reference = line(SlipCol::Reference);
    const QString lineDescription = line(SlipCol::Description);
    const QString discountCode = line(SlipCol::DiscCode);
    const db::Currency lineDiscount = Money(line(SlipCol::DiscAmount));
    const QString accountCode = line(SlipCol::AccountCode);
    const QString discountClass = line(SlipCol::MSS);
    const PostingRules& rules = save.Posting();
    const QString withheldTax = rules.withholdingOnRecords ? line(SlipCol::WithholdingTax) : QString();
    const QString payor = entry.payor;
    const QString paymentLetter = entry.paymentCode.left(1);
    // Rules without cash-item mode take only loaded walk-in assessments, and
    // without sales they sell nothing on a pharmacy card and print the items
    // without their discounts, departments and card values.
    const bool sales = rules.walkInSales;
    const bool cashItemMode = rules.cashItemMode && line(SlipCol::Mark) != "*";
    const QString user = posting::User();

    if (lineDiscount != db::Currency()) {
        save.Execute(services::StockCard::BuildSaveOPDSlipSQL(
            discountCode, receiptNumber, QString(), 0, "D", posting::RecordPayor(save), -lineDiscount.toDouble(),
            user, session::Working().CutOffDate, accountCode, 0, reference, paymentLetter,
            rules.walkInDiscountMark, "N", 0, QString()));
        save.ReceiptPrinter().AddDetail("D", reference, posting::DiscountClassName(discountClass), -lineDiscount,
                                 receiptNumber, sales ? QStringLiteral("1") : QString(), sales ? 0 : 1,
                                 db::Currency(), QString(), db::Currency(), db::Currency(), db::Currency());
    }

    const bool itemized = save.ItemizedReceipt();
    for (int r = 1; r < items.Rows(); ++r) {
        if (items.TextMatrix(r, ItemCol::SlipRef) != reference) continue;
        Item it = readItem(items, r);

        if (cashItemMode) {
            save.Execute(assessmentSQL(receiptNumber, payor, it, entry.idNum));
            db::Recordset found =
                save.Connection().OpenRecordset(assessmentIDLookupSQL(receiptNumber, it, entry.idNum),
                                                db::LockType::Optimistic);
            save.CheckStatement();
            if (!found.Eof()) it.assessID = found.Fields("AssessID").Text();
        }

        const db::Currency gross = db::Currency::fromDouble(it.gross);
        const db::Currency itemDiscount =
            lineDiscount != db::Currency() ? Money(items.TextMatrix(r, ItemCol::Discount)) : db::Currency();
        const db::Currency net = gross - itemDiscount;
        const float quantity = float(it.quantity);

        save.Execute(services::StoredProcs::BuildSaveCommunicationSQL(
            it.revenue, receiptNumber, text::BackQuote(payor), gross, quantity, user, it.itemCode, it.departmentID,
            it.requestDocID, it.assessID, it.hospNum, discountCode, net));
        save.Execute(services::StoredProcs::BuildSaveCashTransSQL(
            it.revenue, receiptNumber, gross, quantity, user, it.itemCode, it.departmentID, it.requestDocID,
            it.assessID, accountCode, discountCode, net, it.idNum, withheldTax));

        const double perUnitDiscount = cardDiscountPerUnit(it);
        if (it.stock) {
            // Each statement is checked on its own: the connection keeps only
            // the messages of its last statement, so one check after the card
            // line would miss a message of the stock card.
            save.Execute(services::StockCard::BuildSaveToStockCardSQL(
                it.revenue, it.itemCode, receiptNumber, it.quantity, net.toDouble(), it.location, discountCode,
                "CASH", false, reference, itemDiscount.toDouble()));
            if (sales && !it.cardNum.isEmpty()) save.Execute(pharmaCardSQL(receiptNumber, it, perUnitDiscount));
        }

        const QString department =
            !it.departmentID.isEmpty() && it.departmentID != "IN" ? it.departmentID : it.revenue;
        const QString master = services::StoredProcs::GetDepartmentMasterSQL(department, it.assessID);
        if (!master.isEmpty()) save.Execute(master);

        save.Execute(MarkAssessmentSQL(it.assessID, receiptNumber, sales ? "Billing" : "billing"));

        const double printedQuantity = posting::PrintedQuantity(save, it.quantity);
        if (it.group == "F") {
            save.ReceiptPrinter().AddDetail(ProfessionalFeeAccount, it.revenue + it.itemCode, it.description, gross,
                                     receiptNumber, QString(), printedQuantity, db::Currency(), QString(),
                                     db::Currency(), db::Currency(), db::Currency());
        } else if (!sales) {
            // Without departments a long grid's items merge into one line.
            save.ReceiptPrinter().AddDetail(itemized ? it.itemCode : QString(), reference,
                                     itemized ? it.description : lineDescription, gross, receiptNumber, QString(),
                                     printedQuantity, db::Currency(), QString(), db::Currency(), db::Currency(),
                                     db::Currency());
        } else if (itemized) {
            save.ReceiptPrinter().AddDetail(it.itemCode, reference, it.description, gross, receiptNumber, QString(),
                                     it.quantity, itemDiscount, it.revenue,
                                     db::Currency::fromDouble(perUnitDiscount) * it.quantity, it.cashPrice,
                                     db::Currency::fromDouble(services::ToDouble(it.cardDiscount)));
        } else {
            save.ReceiptPrinter().AddDetail(QString(), reference, lineDescription, gross, receiptNumber, QString(),
                                     it.quantity, itemDiscount, it.revenue, db::Currency(), db::Currency(),
                                     db::Currency());
        }
    }
}

} // namespace payment
