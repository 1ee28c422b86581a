-- The lines of the day's official receipts by revenue and department: 1
-- collection date, 2 collector (empty: every collector), 3 shift (empty:
-- every shift).  A line of a cancelled receipt shows its amount and counts 0
-- in Amount, which the reports total.
SELECT l.RefNum, m.UserID, m.Shift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--') AS RevenueID,
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)) AS Revenue,
        IFNULL(NULLIF(l.SourceID, ''), IFNULL(NULLIF(l.RevenueID, ''), '--')) AS Department,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(IFNULL(l.NetAmount, 0) AS REAL) AS ShownAmount,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE CAST(IFNULL(l.NetAmount, 0) AS REAL) END AS Amount
    FROM tbCashORMaster m
    JOIN tbCashChargeSlips l ON l.RefNum = m.RefNum
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%'
      AND (IFNULL(?2, '') = '' OR m.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR m.Shift = ?3)
    ORDER BY Department, RevenueID, l.RefNum;
