-- The receipts used in a month as spCash_ReportTotalMonthlyCollection_Receipts
-- last prepared them, for spCash_GetReceipts: one row per program that
-- prepared them, under its key (APP_NAME() of its connections).
CREATE TABLE tbCashMonthlyReceipts (
    ProgramKey varchar(128),
    ReportMonth datetime,
    Receipts varchar(4000)
);
CREATE INDEX ixCashMonthlyReceiptsProgram ON tbCashMonthlyReceipts (ProgramKey);
