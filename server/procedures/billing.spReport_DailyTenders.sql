-- The card payments or the checks received on the day's official receipts:
-- 1 collection date, 2 collector (empty: every collector), 3 shift (empty:
-- every shift), 4 the tender, 'CARD' or 'CHECK'.  A tender of a cancelled
-- receipt is listed, marked, and counts 0 in Amount.  The columns of both
-- tenders are given; a report reads those of its own.
SELECT RefNum, UserID, Shift, PaymentFrom, Card, ApprovalNum, CheckNum, Bank,
        strftime('%m/%d/%Y', CheckDate) AS CheckDate,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(Tendered AS REAL) AS ShownAmount,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 0.0 ELSE CAST(Tendered AS REAL) END AS Amount
    FROM (SELECT *, CASE ?4 WHEN 'CARD' THEN CardAmount WHEN 'CHECK' THEN CheckAmount END AS Tendered
          FROM tbCashORMaster
          WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
            AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
            AND RefNum LIKE 'OR%'
            AND (IFNULL(?2, '') = '' OR UserID = ?2)
            AND (IFNULL(?3, '') = '' OR Shift = ?3))
    WHERE IFNULL(Tendered, 0) <> 0
    ORDER BY RefNum;
