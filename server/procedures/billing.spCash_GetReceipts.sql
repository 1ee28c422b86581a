-- The receipts used that spCash_ReportTotalMonthlyCollection_Receipts last
-- prepared for the calling program: one row, Receipts; none before its first
-- preparation.
SELECT Receipts FROM tbCashMonthlyReceipts WHERE ProgramKey = APP_NAME();
