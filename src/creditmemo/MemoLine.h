#pragma once
// A line of a posted receipt coming back on a credit memo, typed: read from
// the server's row (billing..spCash_ORDetailCredit) when the line is picked
// or an advice is loaded, and kept beside the grid row that shows it.  The
// memo posts these values, never the texts the row shows, so that a cell
// written in another format, or a row moved, posts what was read.

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace db {
class Recordset;
}

namespace creditmemo {

struct MemoLine
{
    // The receipt line: its receipt, revenue, charge slip, item and what it is.
    QString receipt, revenueID, chargeSlip, itemID, description;
    // Its quantity on the receipt and its whole amounts, in cents.
    int received = 0;
    db::Currency wholeAmount, wholeDiscount, wholeNet;
    // What is still returnable of it, as listed (empty: no limit).
    QString status;
    // What the memo line carries over from the receipt line, as listed.
    QString idNum, hospnum, drCr, transType, arCode, roomID, discRevenue, discDesc, reportDate, pxType, summaryCode,
        docID, pfTaken, accountNum, cashIDNum, lgrp, userID;
    // The tax withheld on it and its VAT, as amounts: a listed text that is
    // no amount (an empty VAT, the 'N' of no tax withheld) is none.
    db::Currency taxWithheld, vat;
    // What comes back: the quantity and its share of the amounts, in cents.
    double quantity = 0;
    db::Currency amount, discount, net;
    // Where a stock item's goods are kept; empty for a line of no goods.
    QString location;

    // Returns `returned` of the received units, at their share of the whole
    // line's amounts.
    void Return(int returned);
    // What is left of a line given back in part: `held`, without a discount.
    void LowerTo(db::Currency held);
};

// An amount as a cell of the memo shows it and the memo posts it: to the
// cent, a server's number rounded once.
db::Currency Cents(double value);
db::Currency Cents(db::Currency value);

// The current row of spCash_ORDetailCredit, read by column name: the line as
// an advice brings it back (its quantity and its share of the amounts).
MemoLine ReadMemoLine(const db::Recordset& row);
// The same row as the posted-item picker offers it to be picked: the whole
// line of the receipt coming back, its codes without blanks around, and
// nothing returnable of a line that holds no money any more.
MemoLine ReadPickedLine(const db::Recordset& row);

// What a line holds now: its money and the quantity still returnable (as
// STATUS shows it), each none when unknown.
struct LineNow
{
    std::optional<db::Currency> held;
    std::optional<QString> returnable;
};

} // namespace creditmemo
