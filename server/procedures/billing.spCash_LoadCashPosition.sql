-- The stored cash position of a report date (1 report date), as the cash
-- position report prints it.
SELECT ReportDate, Balance, ReceiptSeries, ReceiptAmount, ReceiptNotes, CheckSeries, CheckAmount, Notes, NetCash
    FROM tbCashPosition WHERE date(ReportDate) = date(todate(NULLIF(?1, '')));
