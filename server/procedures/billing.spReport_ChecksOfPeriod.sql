-- The checks received on the official receipts collected from 1 start to 2
-- end date (both days included): 3 collector (empty: every collector).  A
-- check of a cancelled receipt is listed, marked, and counts 0 in Amount.
SELECT RefNum, strftime('%m/%d/%Y', CutOffDate) AS CollectionDate, UserID, Shift, PaymentFrom, CheckNum, Bank,
        strftime('%m/%d/%Y', CheckDate) AS CheckDate,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(CheckAmount AS REAL) AS ShownAmount,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 0.0 ELSE CAST(CheckAmount AS REAL) END AS Amount
    FROM tbCashORMaster
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, COALESCE(NULLIF(?2, ''), NULLIF(?1, ''))), 1, 10)
      AND RefNum LIKE 'OR%' AND IFNULL(CheckAmount, 0) <> 0
      AND (IFNULL(?3, '') = '' OR UserID = ?3)
    ORDER BY CutOffDate, RefNum;
