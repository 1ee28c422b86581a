-- The refunds of items of a receipt of the day, one row per posting
-- (spCash_DeductORMaster): the receipt, the net amount refunded, when.
CREATE TABLE tbCashRefunds (
    RefundID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20),
    Amount money,
    UserID varchar(20),
    RefundDate datetime
);
CREATE INDEX ixCashRefundsRefNum ON tbCashRefunds (RefNum);
