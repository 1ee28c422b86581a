-- The official receipts of a collection date (1 report date) that are not
-- cancelled: their series (first - last) and total; no row when there are none.
SELECT min(RefNum) || ' - ' || max(RefNum) AS ReceiptSeries, total(Amount) AS ReceiptAmount
    FROM tbCashORMaster
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND IFNULL(Status, '') <> 'C'
    HAVING count(*) > 0;
