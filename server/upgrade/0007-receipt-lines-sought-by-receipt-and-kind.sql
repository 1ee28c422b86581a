-- A receipt's account lines are indexed by the receipt and their kind: a
-- read of one receipt's fee lines (whether a refund voucher pays one, asked
-- by every path that gives money back) sought every fee line ever stored
-- through the fee index, and grew with the folder's history.  The rows
-- themselves are unchanged.
DROP INDEX billing.ixtbBillDailyBillRef;
CREATE INDEX billing.ixtbBillDailyBillRef ON tbBillDailyBill (RefNum, TransCode);
DROP INDEX billing.ixtbBillOpDailyOutRef;
CREATE INDEX billing.ixtbBillOpDailyOutRef ON tbBillOpDailyOut (RefNum, TransCode);
