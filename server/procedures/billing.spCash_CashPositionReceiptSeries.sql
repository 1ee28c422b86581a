-- The official receipts of a collection date (1 report date) that are not
-- cancelled: their series (first - last), and the day's collection: those
-- receipts as they were received, less what was handed back on the day
-- (vwReportReceipts says why), whatever became of the receipt later.  A
-- receipt cancelled on its own day is void with what was handed back of it
-- that day; what was handed back of it on a later day stays on that day,
-- and the cancelled receipt keeps as much of what it received on its own.
-- A day with handbacks and no receipts of its own has its row (no series):
-- the cash it handed back left the drawer that day.  No row for a day
-- without either.
SELECT ReceiptSeries, Received + Kept - HandedBack AS ReceiptAmount FROM (
    SELECT (SELECT min(m.RefNum) || ' - ' || max(m.RefNum) FROM tbCashORMaster m
            WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
              AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
              AND IFNULL(m.Status, '') <> 'C') AS ReceiptSeries,
           (SELECT total(v.Received) FROM tbCashORMaster m JOIN vwReceiptsReceived v ON v.RefNum = m.RefNum
            WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
              AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
              AND IFNULL(m.Status, '') <> 'C') AS Received,
           (SELECT total(h.Amount) FROM tbCashORMaster m
                JOIN tbCashRefunds h ON h.RefNum = m.RefNum AND h.CutOffDate >= date(m.CutOffDate, '+1 day')
            WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
              AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
              AND m.Status = 'C') AS Kept,
           (SELECT total(h.Amount) FROM tbCashRefunds h JOIN tbCashORMaster r ON r.RefNum = h.RefNum
            WHERE h.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
              AND h.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
              AND NOT (IFNULL(r.Status, '') = 'C' AND h.CutOffDate < date(r.CutOffDate, '+1 day'))) AS HandedBack,
           EXISTS (SELECT 1 FROM tbCashRefunds h
                   WHERE h.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
                     AND h.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)) AS AnyHandback)
    WHERE ReceiptSeries IS NOT NULL OR AnyHandback OR Kept <> 0;
