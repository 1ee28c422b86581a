-- The official receipts collected from 1 start to 2 end date (both days
-- included, by collection date; an empty or Null end is the last day of the
-- start's month), for the collection reports: 3 collector and 4 shift ('' or
-- Null for all), 5 'CHECK' for the receipts paid (partly) by check, 'CARD'
-- for those paid by card, anything else for all; 6 'C' orders them by
-- collector, then day and number, anything else by day, collector and
-- number.  Cancelled receipts and temporary receipts are left out, but for
-- the cash a cancelled receipt paid out in handbacks on later days, which it
-- keeps on its own day (vwReportReceipts).  One row
-- per receipt with its collector's name, the total as received and the part
-- of it paid in cash, by check and by card; Receipts is 1, for counting.
-- Each handback made on those days follows (not with 5) as a row of cash
-- handed back under the cashier and shift that made it, Receipts 0
-- (vwReportReceipts).
SELECT r.CutOffDate, r.RefNum, r.HandbackID, r.UserID,
       ifnull(nullif(trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')), ''), r.UserID) AS CollectorName,
       r.Shift, r.PaymentFrom,
       r.Total AS Amount, r.Cash AS CashAmount, r."Check" AS CheckAmount, r.CheckNum, r.Bank, r.CheckDate,
       r.Card AS CardAmount, r.CardName AS Card, r.ApprovalNum, r.Receipts
FROM vwReportReceipts r
LEFT JOIN PASSWORD.tbPasswordMain e ON e.EmployeeID = r.UserID
WHERE r.CutOffDate >= substr(todate(?1), 1, 10)
  AND r.CutOffDate < CASE WHEN ifnull(?2, '') = '' THEN date(todate(?1), 'start of month', '+1 month')
                          ELSE date(todate(?2), '+1 day') END
  AND (r.Mark <> 'CANCELLED' OR r.Total <> 0)
  AND (ifnull(?3, '') = '' OR r.UserID = ?3)
  AND (ifnull(?4, '') = '' OR r.Shift = ?4)
  AND (ifnull(?5, '') NOT IN ('CHECK', 'CARD') OR (?5 = 'CHECK' AND r."Check" <> 0) OR (?5 = 'CARD' AND r.Card <> 0))
ORDER BY CASE WHEN ?6 = 'C' THEN r.UserID ELSE r.CutOffDate END,
         CASE WHEN ?6 = 'C' THEN r.CutOffDate ELSE r.UserID END, r.RefNum, r.HandbackID;
