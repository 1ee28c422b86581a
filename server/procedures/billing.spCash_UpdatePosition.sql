-- Stores the cash position of a report date, replacing the one stored before:
-- 1 report date, 2 balance, 3 receipt series, 4 receipt amount, 5 receipt
-- notes, 6 check series, 7 check amount, 8 notes, 9 net cash.
SELECT raise_error(50001, 'The report date of the cash position is missing.') WHERE IFNULL(?1, '') = '';
DELETE FROM tbCashPosition WHERE date(ReportDate) = date(todate(?1));
INSERT INTO tbCashPosition (ReportDate, Balance, ReceiptSeries, ReceiptAmount, ReceiptNotes, CheckSeries, CheckAmount,
    Notes, NetCash, SavedAt)
VALUES (todate(?1), CAST(?2 AS REAL), ?3, CAST(?4 AS REAL), ?5, ?6, CAST(?7 AS REAL), ?8, CAST(?9 AS REAL), tsql_getdate());
