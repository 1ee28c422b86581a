/*
 * Fills a MemoLine from a row of the server's list and works out what part of it comes back. The
 * whole amounts stay as read while quantity, amount, discount and net follow what is returned. An
 * advice's row is read as it stands; a picked row goes through the same reading and is then turned
 * into a line coming back whole.
 */
#include "MemoLine.h"

#include "ReturnedQuantity.h"

#include "platform/db/Recordset.h"

namespace creditmemo {

db::Currency Cents(double value)
{
    return db::Currency::fromDoubleRounded(value, 2);
}

db::Currency Cents(db::Currency value)
{
    return value.rounded(2);
}

// Shares are always taken from the whole amounts, not from the last share, so calling it with 5
// and then 8 gives the same as calling it with 8 alone. The caller keeps `returned` within what
// was received.
void MemoLine::Return(int returned)
{
    quantity = returned;
    amount = Prorate(wholeAmount, received, returned);
    discount = Prorate(wholeDiscount, received, returned);
    net = Prorate(wholeNet, received, returned);
}

// With no discount left, amount and net must be equal. The quantity and the whole amounts stay as
// they were.
void MemoLine::LowerTo(db::Currency held)
{
    amount = net = Cents(held);
    discount = db::Currency();
}

MemoLine ReadMemoLine(const db::Recordset& row)
{
    auto text = [&](const char* name) { return row.Fields(name).Text(); };
    auto money = [&](const char* name) { return Cents(row.Fields(name).Number()); };
    MemoLine line;
    line.receipt = text("ORNumber");
    line.revenueID = text("RevenueID");
    line.chargeSlip = text("ChargeSlip");
    line.itemID = text("ItemID");
    line.description = text("Item Description");
    line.received = WholeQuantity(CellNumber(text("QuantityRec")));
    line.wholeAmount = money("AmountOrig");
    line.wholeDiscount = money("DiscountOrig");
    line.wholeNet = money("Net AmountOrig");
    line.status = text("Status");
    line.idNum = text("IDNum");
    line.hospnum = text("Hospnum");
    line.drCr = text("DRCR");
    line.transType = text("TransType");
    line.arCode = text("ARCode");
    line.roomID = text("RoomID");
    line.discRevenue = text("Disc. Revenue");
    line.discDesc = text("Disc. Desc.");
    line.reportDate = text("ReportDate");
    line.pxType = text("PxType");
    line.summaryCode = text("SummaryCode");
    line.docID = text("RequestDocID");
    // Read as money, not text, because the column may hold a text that is no amount.
    line.taxWithheld = row.Fields("TaxWithHeld").Money();
    line.pfTaken = text("PFTaken");
    line.vat = row.Fields("VTax").Money();
    line.accountNum = text("AccountNum");
    line.cashIDNum = text("CashIDNum");
    line.lgrp = text("LGRP");
    line.userID = text("UserID");
    line.quantity = CellNumber(text("Quantity"));
    line.amount = money("Amount");
    line.discount = money("Discount");
    line.net = money("Net Amount");
    return line;
}

MemoLine ReadPickedLine(const db::Recordset& row)
{
    MemoLine line = ReadMemoLine(row);
    for (QString* code : {&line.receipt, &line.revenueID, &line.chargeSlip, &line.itemID}) *code = code->trimmed();
    // What is received is now the row's own quantity, not its QuantityRec: a row with QuantityRec
    // 10 and Quantity 4 becomes a line of 4, all returned. The whole amounts below must come from
    // the same row values, or later shares would be wrong.
    line.received = WholeQuantity(line.quantity);
    line.quantity = line.received;
    line.wholeAmount = line.amount;
    line.wholeDiscount = line.discount;
    line.wholeNet = line.net;
    // A line whose money was all given back (a refund, an adjustment, its
    // receipt cancelled) has nothing returnable, so that the quantity typed
    // for it is answered as all returned.
    if (Cents(row.Fields("Held").Number()) <= db::Currency() && line.net > db::Currency()) line.status = "0";
    return line;
}

} // namespace creditmemo
