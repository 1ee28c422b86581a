-- The official receipts of a collection date (1 report date) that are not
-- cancelled: their series (first - last) and total; no row when there are none.
-- The total is the day's collection: the receipts as they were received,
-- less what was handed back on the day (vwReportReceipts says why).
SELECT min(m.RefNum) || ' - ' || max(m.RefNum) AS ReceiptSeries,
       total(v.Received)
           - (SELECT total(h.Amount) FROM tbCashRefunds h JOIN tbCashORMaster r ON r.RefNum = h.RefNum
              WHERE h.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
                AND h.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
                AND IFNULL(r.Status, '') <> 'C') AS ReceiptAmount
    FROM tbCashORMaster m
    JOIN vwReceiptsReceived v ON v.RefNum = m.RefNum
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND IFNULL(m.Status, '') <> 'C'
    HAVING count(*) > 0;
