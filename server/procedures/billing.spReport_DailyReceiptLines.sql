-- The lines of the day's official receipts by revenue and department: 1
-- collection date, 2 collector (empty: every collector), 3 shift (empty:
-- every shift).  An assessment's or package's line stands for its items,
-- each under its own revenue (vwReceiptLineItems); a line is credited to the
-- department of its revenue, or to the slip's source when it names no
-- revenue.  A line of a cancelled receipt shows its amount and counts 0 in
-- Amount, which the reports total.
SELECT l.RefNum, m.UserID, m.Shift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--') AS RevenueID,
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)) AS Revenue,
        IFNULL(NULLIF(l.RevenueID, ''), IFNULL(NULLIF(l.SourceID, ''), '--')) AS Department,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        l.NetAmount AS ShownAmount,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE l.NetAmount END AS Amount
    FROM tbCashORMaster m
    JOIN vwReceiptLineItems l ON l.RefNum = m.RefNum
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%'
      AND (IFNULL(?2, '') = '' OR m.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR m.Shift = ?3)
    ORDER BY Department, RevenueID, l.RefNum, l.LineID, l.CommunicationID;
