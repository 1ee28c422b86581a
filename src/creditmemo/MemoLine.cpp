#include "MemoLine.h"

#include "ReturnedQuantity.h"

#include "platform/db/Recordset.h"

namespace creditmemo {

db::Currency Cents(double value)
{
    return db::Currency::fromDoubleRounded(value, 2);
}

void MemoLine::Return(int returned)
{
    quantity = returned;
    amount = Cents(Prorate(wholeAmount.toDouble(), received, returned));
    discount = Cents(Prorate(wholeDiscount.toDouble(), received, returned));
    net = Cents(Prorate(wholeNet.toDouble(), received, returned));
}

void MemoLine::LowerTo(double held)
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
    line.tax = text("TaxWithHeld");
    line.pfTaken = text("PFTaken");
    line.vTax = text("VTax");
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

} // namespace creditmemo
