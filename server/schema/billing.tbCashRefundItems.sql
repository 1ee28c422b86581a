-- The items refunded one by one (spCash_RevokePaidItem): the receipt, the
-- item's key (its assessment line, or "L" and the receipt line), the request
-- it had been paid by (an item of an assessment or package line) and the
-- receipt line it belongs to.  ChargeSlip stays Null until the slip's refund
-- (spCash_DeductChargeSlips) has written the item's own refund line, so that
-- each item's refund is written once, under its own revenue and naming its
-- line.
CREATE TABLE tbCashRefundItems (
    RefundItemID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20),
    AssessID varchar(30),
    CommunicationID integer,
    LineID integer,
    ChargeSlip varchar(30),
    RefundDate datetime
);
CREATE INDEX ixCashRefundItemsRefNum ON tbCashRefundItems (RefNum);
