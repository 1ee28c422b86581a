-- The items of an assessment or package refunded one by one
-- (spCash_RevokePaidItem): the receipt, the assessment line opened again and
-- the request it had been paid by.  ChargeSlip stays Null until the slip's
-- refund (spCash_DeductChargeSlips) has written the item's own refund line,
-- so that each item's refund is written once and under its own revenue.
CREATE TABLE tbCashRefundItems (
    RefundItemID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20),
    AssessID varchar(30),
    CommunicationID integer,
    ChargeSlip varchar(30),
    RefundDate datetime
);
CREATE INDEX ixCashRefundItemsRefNum ON tbCashRefundItems (RefNum);
