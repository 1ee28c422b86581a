#pragma once
// Small readings that the line posters share: the user and the collection
// date of the save, the discount class's name as the receipt prints it,
// the payor as the records carry it, and a line of the slip grid and a row
// of the item grid as the posters read them (amounts from the cells' values).

#include "ReceiptSave.h"

#include "platform/db/Currency.h"
#include "services/LinePostings.h"

#include <QString>

namespace payment::posting {

// The discount class as the screen lists it is "SC-SENIOR CITIZEN": the name
// starts at the fourth character.  A shorter text has no name and prints
// none, rather than failing the whole save.
inline QString DiscountClassName(const QString& listed) { return listed.size() > 3 ? listed.mid(3) : QString(); }

// The poster's user for every statement: the save's (its context's).
QString User(const ReceiptSave& save);

// The save's collection date, "MM/dd/yyyy".
QString CollectionDate(const ReceiptSave& save);

// The payor as a line's records carry it: as typed, or spelled as the
// receipt's header does where the rules say so.
QString RecordPayor(const ReceiptSave& save);

// The quantity an item's print line carries: 1 where the rules print every
// item once, whatever its statements record.
inline double PrintedQuantity(const ReceiptSave& save, double quantity)
{
    return save.Posting().itemsPrintOnce ? 1 : quantity;
}

// The plain number text of a value (no grouping, '.' as decimal point).
QString PlainNumber(double value);

// A line of the slip grid as the posters read it: its texts as typed, its
// amounts as the values its cells hold.
struct SlipLineCells
{
    QString reference;        // slip or assessment number
    QString code;
    QString itemID;
    QString description;
    db::Currency amount;
    QString discountCode;
    db::Currency discount;
    QString accountCode;      // "Ref. No." of the slip
    QString idNum;
    QString department;       // the slip's department
    QString discountClass;    // "SC-SENIOR CITIZEN"
    QString packageCode;
    QString originalSlip;
    QString withholdingTax;   // as shown: the records carry the text
    double withheld = 0;      // the withholding tax it shows
    QString drCr;
    QString group;
    QString firstFlag;        // the fee's "with tax" flag
    QString secondFlag;

    // Where a discount line points: the diagnostic department's discounts
    // go to no account.
    QString discountReference() const { return department == "DI" ? QStringLiteral("0") : accountCode; }
};

SlipLineCells ReadSlipLine(const TextGrid& slips, int row);

// A row of the item grid as the posters read it.
struct ItemRow
{
    QString revenue;
    QString itemCode;
    QString description;      // apostrophes as back-quotes, trimmed
    QString group;
    QString assessID;
    QString departmentID;     // the department that assessed the item
    QString requestDocID;
    QString location;
    QString hospNum;
    QString idNum;            // the ID the item was assessed under
    QString assessUser;
    bool stock = false;       // a stock item (it has a location)
    double quantity = 1;      // no quantity reads as 1
    double gross = 0;         // as the cell holds it
    db::Currency discount;    // the item's share of the line's discount

    bool isFee() const { return group == "F"; }
    db::Currency grossAmount() const { return db::Currency::fromDouble(gross); }
    db::Currency net() const { return grossAmount() - discount; }
};

// `discounted`: the line carries a discount; otherwise the item's share is
// ignored, whatever the grid holds.
ItemRow ReadItemRow(const TextGrid& items, int row, bool discounted);

// Who an item's department request names: the patient, the one who
// assessed the item, and the department it comes from.
struct RequestedBy
{
    QString patientName;
    QString assessUser;
    QString sourceID;
};
// The department request of an item (what the performing department works
// from), under the receipt and the line's discount code.
services::StoredProcs::CommunicationValues Communication(const ItemRow& i, const QString& receiptNumber,
                                                         const RequestedBy& by, const QString& discountCode);

} // namespace payment::posting
