/*
 * Posts one slip line of a walk-in cash payment: first the line's discount, if it has one, then
 * each row of the items grid that carries the line's slip reference. An item is read into an Item,
 * which settles its price, revenue and stock flag before any statement is built. In cash-item mode
 * its assessment is then created and the new ID looked up, because the later statements carry that
 * ID. The communication, cash transaction, stock card, department and assessment-mark statements
 * follow, and the item's print line comes last. The posting rules decide which of these steps run
 * and how much the receipt shows.
 */
#include "CashAssessmentPoster.h"

#include "PosterValues.h"
#include "SlipLinePosters.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/SqlText.h"
#include "services/LinePostings.h"
#include "services/SqlValues.h"

namespace payment {

namespace {

// A number as the assessment call takes it: a leading blank when it is not
// negative, then its plain text.
QString signedNumber(double value) { return (value >= 0 ? QStringLiteral(" ") : QString()) + posting::PlainNumber(value); }

// The grid's item row with what only this poster needs: the pharmacy card's values and the price
// of one unit.
struct Item : posting::ItemRow
{
    QString cardNum, cardType, cardDiscount;  // the card discount as loaded
    double cardPercent = 0;                    // the number it holds
    db::Currency cashPrice;
};

// Reads a grid row and settles the values that the statements share. The discounted flag tells
// ReadItemRow whether the slip line has a discount.
Item readItem(const TextGrid& items, int r, bool discounted, const QString& client)
{
    auto cell = [&](int column) { return items.TextMatrix(r, column); };
    Item it;
    static_cast<posting::ItemRow&>(it) = posting::ReadItemRow(items, r, discounted);
    it.cardNum = cell(ItemCol::CardNum);
    it.cardType = cell(ItemCol::CardType);
    it.cardDiscount = cell(ItemCol::CardDiscount);
    it.cardPercent = ValueAt(items, r, ItemCol::CardDiscount).Number();
    // The KRA loaders bring the cash price along; a typed item has none, and
    // then the price is worked out as for every other client instead of
    // failing the save.
    const CellValue cashPrice = ValueAt(items, r, ItemCol::CashPrice);
    // The fallback divides the row's gross by its quantity: 150 for 3 units gives a cash price of
    // 50.
    if (client == "KRA" && cashPrice.IsNumber())
        it.cashPrice = cashPrice.MoneyOrZero();
    else
        it.cashPrice = db::Currency::fromDouble(it.gross / it.quantity);

    // A stock item without an item code cannot go on a stock card: it is
    // posted as a non-stock item of the location's own revenue.
    if (it.itemCode.isEmpty() && it.stock) {
        // Done while reading, so the assessment, its lookup and the cash transaction all carry the
        // same replaced revenue, and the stock and card statements are skipped. At other locations
        // the revenue stays as it was.
        it.stock = false;
        if (it.location == "21") it.revenue = "SC";
        else if (it.location == "20") it.revenue = "15";
    }
    return it;
}

// The card discount of one unit, to the centavo, as the card line and the
// receipt carry it.
db::Currency cardDiscountPerUnit(const Item& it)
{
    // Rounded per unit, before the quantity is applied: 5 percent of 12.35 is 0.6175, so 0.62, and
    // ten units carry 6.20 rather than a rounding of 6.175. Both users multiply this same figure,
    // which keeps card and receipt equal.
    return db::Currency::fromDoubleRounded(it.cashPrice.toDouble() * it.cardPercent / 100, 2);
}

// The values are passed by position, so their order is the procedure's and the two empty ones at
// the end must stay. Each value is escaped before the join, as the join itself adds the quotes
// between them.
QString assessmentSQL(const QString& receiptNumber, const QString& payor, const Item& it, const QString& idBox,
                      const QString& user)
{
    const QStringList values = {
        receiptNumber, payor, it.itemCode, it.revenue, signedNumber(it.quantity), signedNumber(it.gross),
        it.departmentID, user, idBox, it.hospNum, QString(), QString(),
    };
    QStringList safe;
    for (const QString& v : values) safe << text::SqlSafe(v);
    return "Patient_Data..spPatient_data_Assessment '" + safe.join("', '") + "'";
}

// Finds the assessment that assessmentSQL has just stored, by values that statement also carried;
// it must run after it and with the same item and ID box.
QString assessmentIDLookupSQL(const QString& receiptNumber, const Item& it, const QString& idBox)
{
    const QStringList values = {receiptNumber, it.hospNum, idBox, it.revenue, it.itemCode};
    QStringList safe;
    for (const QString& v : values) safe << text::SqlSafe(v);
    return "BILLING..spCash_LoadCashAssessmentID '" + safe.join("','") + "'";
}

// Gross, discount and net are totals for the quantity: ten units at 12.35 with 0.62 off each give
// 123.50, 6.20 and 117.30. The card discount goes along as loaded, in text, and the cash price
// stays per unit.
QString pharmaCardSQL(const QString& receiptNumber, const Item& it, db::Currency perUnitDiscount)
{
    const double gross = it.cashPrice.toDouble() * it.quantity;
    const double discount = perUnitDiscount.toDouble() * it.quantity;
    const double net = gross - (perUnitDiscount * it.quantity).toDouble();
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
    const posting::SlipLineCells l = posting::ReadSlipLine(slips, row);
    const PostingRules& rules = save.Posting();
    const QString withheldTax = rules.withholdingOnRecords ? l.withholdingTax : QString();
    const QString payor = entry.payor;
    const QString paymentLetter = entry.paymentCode.left(1);
    // Rules without cash-item mode take only loaded walk-in assessments, and
    // without sales they sell nothing on a pharmacy card and print the items
    // without their discounts, departments and card values.
    const bool sales = rules.walkInSales;
    // A line marked "*" is not assessed again; its items keep the assessment ID they were read
    // with.
    const bool cashItemMode = rules.cashItemMode && slips.TextMatrix(row, SlipCol::Mark) != "*";
    const QString user = posting::User(save);

    // Posted as a negative amount of its own, since the item lines print at gross: items of 300
    // and 200 with a discount of 50 print as 300, 200 and -50.
    if (l.discount != db::Currency()) {
        save.Execute(services::StockCard::BuildSaveOPDSlipSQL({
            .lineCode = l.discountCode,
            .receiptNumber = receiptNumber,
            .drCr = "D",
            .patientName = posting::RecordPayor(save),
            .amount = -l.discount,
            .user = user,
            .collectionDate = save.Context().collectionDate,
            .discountText = l.accountCode,
            .slipReference = l.reference,
            .paymentLetter = paymentLetter,
            .firstMark = rules.walkInDiscountMark,
            .secondMark = "N",
            .client = save.Context().client,
        }));
        save.ReceiptPrinter().AddDetail("D", l.reference, posting::DiscountClassName(l.discountClass), -l.discount,
                                 receiptNumber, sales ? QStringLiteral("1") : QString(), sales ? 0 : 1,
                                 db::Currency(), QString(), db::Currency(), db::Currency(), db::Currency());
    }

    const bool itemized = save.ItemizedReceipt();
    // Starts below the heading row and scans the whole grid, as the items of all slips share it. A
    // slip line without matching items posts no more than its discount.
    for (int r = 1; r < items.Rows(); ++r) {
        if (items.TextMatrix(r, ItemCol::SlipRef) != l.reference) continue;
        Item it = readItem(items, r, l.discount != db::Currency(), save.Context().client);

        if (cashItemMode) {
            save.Execute(assessmentSQL(receiptNumber, payor, it, entry.idNum, user));
            db::Recordset found =
                save.Connection().OpenRecordset(assessmentIDLookupSQL(receiptNumber, it, entry.idNum),
                                                db::LockType::Optimistic);
            // Checked before the next statement runs, because the connection would by then have
            // lost this one's messages.
            save.CheckStatement();
            // When the lookup finds no row, the ID read from the grid stands.
            if (!found.Eof()) it.assessID = found.Fields("AssessID").Text();
        }

        const db::Currency gross = it.grossAmount();
        const db::Currency itemDiscount = it.discount;
        const db::Currency net = it.net();
        const float quantity = float(it.quantity);

        // Takes the whole item, so its revenue and assessment ID must be final by here.
        save.Execute(services::StoredProcs::SaveCommunicationCall(posting::Communication(
            it, receiptNumber,
            {.patientName = text::BackQuote(payor), .assessUser = user, .sourceID = it.departmentID},
            l.discountCode)));
        // Carries gross and net side by side; the line's withholding value, empty unless the rules
        // want it on records, travels in slipText.
        save.Execute(services::StoredProcs::SaveCashTransCall({
            .departmentCode = it.revenue,
            .receiptNumber = receiptNumber,
            .amount = gross,
            .quantity = quantity,
            .user = user,
            .itemID = it.itemCode,
            .departmentID = it.departmentID,
            .requestDocID = it.requestDocID,
            .assessID = it.assessID,
            .referenceNumber = l.accountCode,
            .discountCode = l.discountCode,
            .netAmount = net,
            .idNum = it.idNum,
            .slipText = withheldTax,
            .collectionDate = save.Context().collectionDate,
        }));

        // Worked out once for the pharmacy card statement and the itemized print line.
        const db::Currency perUnitDiscount = cardDiscountPerUnit(it);
        // Unlike the cash transaction, the stock card takes the net as its amount, with the item's
        // discount as the second amount.
        if (it.stock) {
            // Each statement is checked on its own: the connection keeps only
            // the messages of its last statement, so one check after the card
            // line would miss a message of the stock card.
            save.Execute(services::StockCard::SaveToStockCardCall({
                .departmentCode = it.revenue,
                .itemID = it.itemCode,
                .receiptNumber = receiptNumber,
                .quantity = it.quantity,
                .amount = net,
                .locationID = it.location,
                .discountCode = l.discountCode,
                .source = "CASH",
                .flag = false,
                .slipReference = l.reference,
                .secondAmount = itemDiscount,
                .user = user,
            }, save.StockCardReads()));
            if (sales && !it.cardNum.isEmpty()) save.Execute(pharmaCardSQL(receiptNumber, it, perUnitDiscount));
        }

        // An empty department or "IN" gives way to the revenue code: "IN" with revenue "15"
        // becomes "15".
        const QString department =
            !it.departmentID.isEmpty() && it.departmentID != "IN" ? it.departmentID : it.revenue;
        // The builder may return no statement, and then nothing is run for the department.
        if (const auto master = services::StoredProcs::DepartmentMasterCall(department, it.assessID))
            save.Execute(*master);

        save.Execute(MarkAssessmentCall(it.assessID, receiptNumber, sales ? QStringLiteral("Billing") : QStringLiteral("billing")));

        // Used for fees and for rules without sales; the sales lines below print the item's own
        // quantity.
        const double printedQuantity = posting::PrintedQuantity(save, it.quantity);
        // Tested first, so a fee keeps a line of its own under the fee account even when the
        // receipt is not itemized.
        if (it.group == "F") {
            save.ReceiptPrinter().AddDetail(ProfessionalFeeAccount, it.revenue + it.itemCode, it.description, gross,
                                     receiptNumber, QString(), printedQuantity, db::Currency(), QString(),
                                     db::Currency(), db::Currency(), db::Currency());
        } else if (!sales) {
            // Without departments a long grid's items merge into one line.
            save.ReceiptPrinter().AddDetail(itemized ? it.itemCode : QString(), l.reference,
                                     itemized ? it.description : l.description, gross, receiptNumber, QString(),
                                     printedQuantity, db::Currency(), QString(), db::Currency(), db::Currency(),
                                     db::Currency());
        } else if (itemized) {
            // The card discount is given for the whole quantity, while the cash price is that of
            // one unit; the last value is the percentage, passed as a Currency.
            save.ReceiptPrinter().AddDetail(it.itemCode, l.reference, it.description, gross, receiptNumber, QString(),
                                     it.quantity, itemDiscount, it.revenue,
                                     perUnitDiscount * it.quantity, it.cashPrice,
                                     db::Currency::fromDouble(it.cardPercent));
        } else {
            // Prints the slip line's description with no item code and zero card values; the
            // item's discount and revenue are still passed.
            save.ReceiptPrinter().AddDetail(QString(), l.reference, l.description, gross, receiptNumber, QString(),
                                     it.quantity, itemDiscount, it.revenue, db::Currency(), db::Currency(),
                                     db::Currency());
        }
    }
}

} // namespace payment
