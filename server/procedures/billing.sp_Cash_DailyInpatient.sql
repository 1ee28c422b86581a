-- The day's collection from in-patients: the total of the official receipts
-- of in-patients (patient type 'I') of the collection date (1) as received,
-- less what was handed back of them on the day (vwReportReceipts), cancelled
-- ones left out but for what they keep of later handbacks; Null when there
-- is none.
SELECT SUM(Total) AS Amount
    FROM vwReportReceipts
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND PaymentType = 'I' AND (Mark <> 'CANCELLED' OR Total <> 0);
