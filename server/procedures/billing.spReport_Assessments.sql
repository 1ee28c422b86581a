-- The cash assessments made from 1 start to 2 end date (both days
-- included), one row per item: 3 collector (empty: every item; a collector:
-- the items paid on that collector's receipts), with the receipt that paid
-- the item and its state.
SELECT a.RefNum, strftime('%m/%d/%Y', a.AssessDate) AS AssessDate, a.PayorName, a.RevenueID, a.ItemID,
        a.Description, a.Quantity, CAST(IFNULL(a.Amount, 0) AS REAL) AS Amount,
        CASE IFNULL(a.Status, '') WHEN '' THEN 'PENDING' WHEN 'P' THEN 'PAID' WHEN 'R' THEN 'REVOKED'
             WHEN 'E' THEN 'EXPIRED' ELSE a.Status END AS State,
        IFNULL(a.ReceiptNum, '') AS ReceiptNum, IFNULL(m.UserID, '') AS UserID
    FROM tbCashAssessment a
    LEFT JOIN tbCashORMaster m ON m.RefNum = a.ReceiptNum
    WHERE a.AssessDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND a.AssessDate < substr(tsql_dateadd('day', 1, COALESCE(NULLIF(?2, ''), NULLIF(?1, ''))), 1, 10)
      AND (IFNULL(?3, '') = '' OR m.UserID = ?3)
    ORDER BY a.AssessDate, a.RefNum, a.LineID;
