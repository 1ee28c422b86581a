-- The official receipts collected from 1 start to 2 end date (both days
-- included, by collection date; an empty or Null end is the last day of the
-- start's month), for the collection reports: 3 collector and 4 shift ('' or
-- Null for all), 5 'CHECK' for the receipts paid (partly) by check, 'CARD'
-- for those paid by card, anything else for all; 6 'C' orders them by
-- collector, then day and number, anything else by day, collector and
-- number.  Cancelled receipts and temporary receipts are left out.  One row
-- per receipt with its collector's name, the total as received and the part
-- of it paid in cash, by check and by card; Receipts is 1, for counting.
-- Each handback (tbCashRefunds) made on those days follows, without 5, as a
-- row of cash handed back under the cashier and shift that made it: its
-- amount negated in Amount and CashAmount, Receipts 0 (vwReportReceipts says
-- why).
SELECT * FROM (
SELECT r.CutOffDate, r.RefNum, NULL AS HandbackID, r.UserID,
       ifnull(nullif(trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')), ''), r.UserID) AS CollectorName,
       r.Shift, r.PaymentFrom,
       v.Received AS Amount, ifnull(r.CashAmount, 0) AS CashAmount,
       ifnull(r.CheckAmount, 0) AS CheckAmount, r.CheckNum, r.Bank, r.CheckDate,
       ifnull(r.CardAmount, 0) AS CardAmount, r.Card, r.ApprovalNum,
       1 AS Receipts
FROM tbCashORMaster r
JOIN vwReceiptsReceived v ON v.RefNum = r.RefNum
LEFT JOIN PASSWORD.tbPasswordMain e ON e.EmployeeID = r.UserID
WHERE r.CutOffDate >= substr(todate(?1), 1, 10)
  AND r.CutOffDate < CASE WHEN ifnull(?2, '') = '' THEN date(todate(?1), 'start of month', '+1 month')
                          ELSE date(todate(?2), '+1 day') END
  AND ifnull(r.Status, '') <> 'C' AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR r.UserID = ?3)
  AND (ifnull(?4, '') = '' OR r.Shift = ?4)
  AND (ifnull(?5, '') NOT IN ('CHECK', 'CARD') OR (?5 = 'CHECK' AND ifnull(r.CheckAmount, 0) <> 0)
       OR (?5 = 'CARD' AND ifnull(r.CardAmount, 0) <> 0))
UNION ALL
SELECT h.CutOffDate, h.RefNum, h.RefundID, h.UserID,
       ifnull(nullif(trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')), ''), h.UserID),
       h.Shift, r.PaymentFrom,
       -ifnull(h.Amount, 0), -ifnull(h.Amount, 0), 0, NULL, NULL, NULL, 0, NULL, NULL,
       0
FROM tbCashRefunds h
JOIN tbCashORMaster r ON r.RefNum = h.RefNum
LEFT JOIN PASSWORD.tbPasswordMain e ON e.EmployeeID = h.UserID
WHERE h.CutOffDate >= substr(todate(?1), 1, 10)
  AND h.CutOffDate < CASE WHEN ifnull(?2, '') = '' THEN date(todate(?1), 'start of month', '+1 month')
                          ELSE date(todate(?2), '+1 day') END
  AND ifnull(r.Status, '') <> 'C' AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR h.UserID = ?3)
  AND (ifnull(?4, '') = '' OR h.Shift = ?4)
  AND ifnull(?5, '') NOT IN ('CHECK', 'CARD'))
ORDER BY CASE WHEN ?6 = 'C' THEN UserID ELSE CutOffDate END,
         CASE WHEN ?6 = 'C' THEN CutOffDate ELSE UserID END, RefNum, HandbackID;
