-- Every handback of money on a receipt, one row each: a refund of items of
-- a receipt of the day (spCash_DeductORMaster, Kind 'R') and the adjustment
-- of one of a receipt's lines (sp_Cash_CancelORDetail_Detailed, Kind 'A').
-- The receipt keeps its tenders as they were received and its Amount goes
-- down by the handback; the row says how much was handed back, by whom, in
-- which shift and on which collection date, so that the day's reports show
-- the receipt as received on its own day and the handback as cash handed
-- back on the day it was made.  Both kinds share one table so that every
-- reader of what was handed back (the reports, the read-backs) reads one
-- place.  LineID is the receipt line the adjustment wrote; the lines a
-- handback wrote carry its RefundID (tbCashChargeSlips.HandbackID).
CREATE TABLE tbCashRefunds (
    RefundID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20),
    Amount money,
    UserID varchar(20),
    RefundDate datetime,
    Kind varchar(2),
    CutOffDate datetime,
    Shift varchar(5),
    LineID integer
);
CREATE INDEX ixCashRefundsRefNum ON tbCashRefunds (RefNum);
-- A day's handbacks (of one cashier).
CREATE INDEX ixCashRefundsDate ON tbCashRefunds (CutOffDate, UserID);
