#pragma once
// How a kind of receipt posts its lines where the kinds differ.  One poster
// of each line kind serves every receipt the engine saves, so a mend to a
// poster reaches every receipt; what differs between the receipts is a few
// values of a record, a statement more or less, a print line's quantity:
// each such choice is one value below, named by what it decides.  A save
// hands its own through ReceiptSave::Posting(); the values as they stand
// here are the cash receipt's.

#include <QString>
#include <QStringList>

namespace payment {

struct PostingRules
{
    // ---- which poster a line goes to
    // A payment code starting with "OT" is a deposit.
    bool otCodeIsDeposit = true;
    // Cash-item mode: the first typed line of a cash-item payment is a cash
    // assessment, its items assessed inside the save itself.
    bool cashItemMode = true;
    // A loaded pharmacy line ("PH") not from a charge slip is a walk-in's
    // cash assessment, whatever its ID.
    bool pharmacyIsWalkIn = true;

    // ---- what the records carry
    // The account and walk-in discount records spell the payor as the
    // receipt's header does (apostrophes as back-quotes), else as typed (the
    // builders double its apostrophes).
    bool payorBackQuoted = false;
    // The slip, walk-in and bill records carry the line's withholding value.
    bool withholdingOnRecords = true;
    // A typed line's record carries its net (which must then be a number);
    // else 0, and the net is not read.
    bool typedLineNet = true;
    // A typed line's "FD" discount record names the line's item.
    bool typedDiscountItem = true;
    // The stock card books an item at its net amount; else at its amount
    // before the discount (the discount flag tells it).
    bool stockCardAtNet = true;
    // An assessment item's payment line names the item's hospital number.
    bool assessmentHospitalNumber = true;
    // The client "FOLQ"'s "FD" discount on an assessment posts item by item.
    bool clientItemDiscount = true;
    // The departments whose assessment items go first to their revenue's
    // master: the wards and service areas.
    QStringList masterFromRevenue = {"IN", "NS", "NU", "IC", "ER", "DR", "OR", "PA"};
    // The first mark of a walk-in's discount record.
    QString walkInDiscountMark;
    // The walk-in line sells: a stock item sold on a pharmacy card gets the
    // card's stock-card line, its items print with their discounts,
    // departments and card values (a long grid a line per item), its
    // discount's print line is marked "1" with quantity 0, and its items are
    // marked paid in "Billing" (as the cash screen has always spelled it).
    bool walkInSales = true;
    // A deposit carries its deposit type.
    bool depositType = true;
    // An out-patient's bill with a discount is written as discount,
    // counter-discount, payment and receivable; else every bill is paid at
    // its full amount, in one record.
    bool billDiscount = true;
    // The discount record of a bill (not only its counter-discount) names
    // the payor's room.
    bool billDiscountNamesRoom = false;
    // A company payment's withholding tax code: of a fee, and of any other line.
    QString feeWithholdingCode = "66";
    QString otherWithholdingCode = "WT";

    // ---- what the receipt prints
    // Each item on a line of its own when there are at most 10.
    bool itemizedPrint = true;
    // Every item prints with quantity 1 (the statements keep the real ones).
    bool itemsPrintOnce = false;
    // A partial payment prints as "DEPOSIT" too.
    bool partialPaymentPrintsAsDeposit = false;
    // A package prints with the quantity of its last item (0 without items);
    // else with 1.
    bool packagePrintsLastItemQuantity = false;
};

// The cash receipt's rules: the values above as they stand.
const PostingRules& CashPostingRules();

} // namespace payment
