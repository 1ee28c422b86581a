-- The receipts used in a month as spCash_ReportTotalMonthlyCollection_Receipts
-- last prepared them, for spCash_GetReceipts: one row.
CREATE TABLE tbCashMonthlyReceipts (
    ReportMonth datetime,
    Receipts varchar(4000)
);
