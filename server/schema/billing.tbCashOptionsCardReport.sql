-- When the credit card report was last made final: the batch's date and time
-- (spCash_ReportCreditCard_Final); Null before the first batch.
ALTER TABLE tbCashOptions ADD COLUMN CardReportDate datetime;
