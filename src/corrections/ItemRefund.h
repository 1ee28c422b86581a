#pragma once
// The refund of chosen items of one official receipt (Per Item Adjustment),
// without its window: each item as the server offers it, with what it was
// paid, and the statements that give the items back.  Only builds the text
// and reads; the window runs the statements in its posting's transaction.
//
// What an item was paid is the server's to say (its worth of its receipt
// line after every discount of the line, the receipt's total discount
// included: the same figure the doctors' fee list owes a fee an assessment
// or package carries at).  The refund posts those amounts as the server gave
// them, never the texts a grid shows of them.

#include "platform/db/Currency.h"
#include "services/PostingContext.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace db {
class Connection;
}

namespace corrections {

// What an item holds: its gross, its discount and what it was paid (its
// net), as the server offers them.
struct ItemAmounts
{
    db::Currency amount;
    db::Currency discount;
    db::Currency net;
};

// One item of a receipt as the receipt's item list
// (billing..spCash_SearchReceiptDetails) offers it.
struct RefundItem : ItemAmounts
{
    QString chargeSlip;
    QString description;
    QString assessID;        // the item's key to the refund
    QString revenueID;
    QString itemID;
    QString discountType;
    QString idNum;           // "CASH" for a walk-in
    double quantity = 0;
    QString sourceID;
    QString requestDocID;
    QString referenceCode;
    QString locationID;      // the stock location; empty for no stock item
};

struct ItemRefund
{
    QString receiptNumber;
    QString payor;           // of the posted lines
    QString paymentMode;     // the receipt's payment mode
    std::vector<RefundItem> items;

    // What the receipt is lowered by: the items' nets (those of a charge
    // slip whose items hold no amount aside, which deducts nothing).
    db::Currency Total() const;
};

// The statements of the refund: each item given back (its payment or cash
// line, its stock, a walk-in's discount, its paid mark revoked), each charge
// slip deducted by its items' totals (with a patient's payment and discount
// lines), and the receipt deducted by the total, booked on the context's
// day and user.
QStringList ItemRefundSQL(const ItemRefund& refund, const services::PostingContext& context);

// What each item of the receipt holds now, by its key (AssessID), as the
// item list offers it: an item given back meanwhile is not there.
std::map<QString, ItemAmounts> HeldItems(db::Connection& connection, const QString& receiptNumber);

} // namespace corrections
