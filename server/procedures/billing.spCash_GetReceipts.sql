-- The receipts used that spCash_ReportTotalMonthlyCollection_Receipts last
-- prepared: one row, Receipts; none before the first preparation.
SELECT Receipts FROM tbCashMonthlyReceipts;
