-- The balance brought forward to a report date (1 report date): the stored
-- cash position of that date with its receipts, or else the net cash of the
-- last position stored before it (receipts Null); no row when none is stored.
SELECT Balance, ReceiptSeries, ReceiptAmount FROM (
    SELECT 0 AS k, Balance, ReceiptSeries, ReceiptAmount FROM tbCashPosition
        WHERE date(ReportDate) = date(todate(NULLIF(?1, '')))
    UNION ALL
    SELECT 1 AS k, NetCash, NULL, NULL FROM (
        SELECT NetCash FROM tbCashPosition WHERE date(ReportDate) < date(todate(NULLIF(?1, '')))
            ORDER BY ReportDate DESC LIMIT 1))
    ORDER BY k LIMIT 1;
