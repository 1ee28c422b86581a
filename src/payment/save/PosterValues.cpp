/*
 * Turns grid cells and the save's context into the plain values that the line posters put in their
 * records. A slip line and an item row are each read once into a struct, so a poster works from
 * named fields instead of grid columns. An item row can then go on to Communication, which makes
 * the department request from it. Nothing here writes to the database or changes the save.
 */
#include "PosterValues.h"

#include "payment/entry/CellValues.h"
#include "payment/entry/PaymentGrids.h"

#include "platform/text/Format.h"
#include "platform/text/SqlText.h"
#include "services/SqlValues.h"

namespace payment::posting {

QString User(const ReceiptSave& save) { return save.Context().user; }

QString CollectionDate(const ReceiptSave& save) { return text::Format(save.Context().collectionDate, "MM/dd/yyyy"); }

// With payorBackQuoted off, the cash default, apostrophes stay in the text and the statement
// builders must double them.
QString RecordPayor(const ReceiptSave& save)
{
    return save.Posting().payorBackQuoted ? text::BackQuote(save.Entry().payor) : save.Entry().payor;
}

QString PlainNumber(double value) { return services::sql::Number(value); }

SlipLineCells ReadSlipLine(const TextGrid& slips, int row)
{
    // The withholding cell is read twice, as text for the records and as a number for arithmetic,
    // so both fields must keep coming from the same column.
    auto cell = [&](int column) { return slips.TextMatrix(row, column); };
    auto money = [&](int column) { return ValueAt(slips, row, column).MoneyOrZero(); };
    SlipLineCells l;
    l.reference = cell(SlipCol::Reference);
    l.code = cell(SlipCol::Code);
    l.itemID = cell(SlipCol::ItemID);
    l.description = cell(SlipCol::Description);
    l.amount = money(SlipCol::Amount);
    l.discountCode = cell(SlipCol::DiscCode);
    l.discount = money(SlipCol::DiscAmount);
    l.accountCode = cell(SlipCol::AccountCode);
    l.idNum = cell(SlipCol::IDNum);
    l.department = cell(SlipCol::SourceID);
    l.discountClass = cell(SlipCol::MSS);
    l.packageCode = cell(SlipCol::PackageCode);
    l.originalSlip = cell(SlipCol::OriginalSlip);
    l.withholdingTax = cell(SlipCol::WithholdingTax);
    l.withheld = ValueAt(slips, row, SlipCol::WithholdingTax).Number();
    l.drCr = cell(SlipCol::DrCr);
    l.group = cell(SlipCol::Group);
    l.firstFlag = cell(SlipCol::FeeWithTax);
    l.secondFlag = cell(SlipCol::FeeSecondFlag);
    return l;
}

ItemRow ReadItemRow(const TextGrid& items, int row, bool discounted)
{
    // A quantity of 0 becomes 1. Without a line discount the item's share stays zero, so net()
    // equals the gross: 500 with a share of 100 nets 400 when discounted is true, otherwise 500.
    auto cell = [&](int column) { return items.TextMatrix(row, column); };
    auto value = [&](int column) { return ValueAt(items, row, column); };
    ItemRow i;
    i.revenue = cell(ItemCol::DeptCode);
    i.itemCode = cell(ItemCol::ItemCode);
    i.description = text::BackQuote(cell(ItemCol::Description)).trimmed();
    i.group = cell(ItemCol::LedgerGroup);
    i.assessID = cell(ItemCol::AssessLineID);
    i.departmentID = cell(ItemCol::Department);
    i.requestDocID = cell(ItemCol::RequestDocID);
    i.location = cell(ItemCol::Location);
    i.hospNum = cell(ItemCol::HospNum);
    i.idNum = cell(ItemCol::AssessIDNum);
    i.assessUser = cell(ItemCol::AssessUser);
    i.stock = cell(ItemCol::HasLocation) == "1";
    i.quantity = value(ItemCol::Quantity).Number();
    if (i.quantity == 0) i.quantity = 1;
    i.gross = value(ItemCol::GrossAmount).Number();
    if (discounted) i.discount = value(ItemCol::Discount).MoneyOrZero();
    return i;
}

services::StoredProcs::CommunicationValues Communication(const ItemRow& i, const QString& receiptNumber,
                                                         const RequestedBy& by, const QString& discountCode)
{
    // The assessing user and source department come from the caller's RequestedBy, not from the
    // row's own assessUser and departmentID.
    return {
        .departmentCode = i.revenue,
        .receiptNumber = receiptNumber,
        .patientName = by.patientName,
        .grossAmount = i.grossAmount(),
        .quantity = float(i.quantity),
        .assessUserID = by.assessUser,
        .itemID = i.itemCode,
        .sourceID = by.sourceID,
        .requestDocID = i.requestDocID,
        .assessID = i.assessID,
        .hospitalNumber = i.hospNum,
        .discountCode = discountCode,
        .netAmount = i.net(),
    };
}

} // namespace payment::posting
