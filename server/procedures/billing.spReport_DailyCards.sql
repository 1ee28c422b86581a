-- The card payments of the day's official receipts: 1 collection date, 2
-- collector (empty: every collector), 3 shift (empty: every shift).  A card
-- payment of a cancelled receipt counts 0 in Amount.
SELECT RefNum, UserID, Shift, PaymentFrom, Card, ApprovalNum,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(CardAmount AS REAL) AS ShownAmount,
        CASE WHEN IFNULL(Status, '') = 'C' THEN 0.0 ELSE CAST(CardAmount AS REAL) END AS Amount
    FROM tbCashORMaster
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND RefNum LIKE 'OR%' AND IFNULL(CardAmount, 0) <> 0
      AND (IFNULL(?2, '') = '' OR UserID = ?2)
      AND (IFNULL(?3, '') = '' OR Shift = ?3)
    ORDER BY RefNum;
