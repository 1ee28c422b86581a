-- The lines of the official receipts collected from 1 start to 2 end date
-- (both days included, by collection date), by department: 3 collector and
-- 4 shift ('' or Null for all).  Cancelled and temporary receipts are left
-- out, but for the lines that a cancelled receipt's handbacks of later days
-- wrote, which it keeps on its own day negated (marked CANCELLED), as the
-- daily lines do.  One row per receipt line: the department (the line's revenue code
-- and its name), the receipt, its payor and how it was paid as received
-- (CASH, CHECK, CARD or MIXED), the line's amount after its discount;
-- ordered by department, day and receipt.  An assessment's or package's
-- line stands for its items, each under its own revenue
-- (vwReceiptLineItems).  A receipt given back whole by another cashier or in
-- another shift stands as received, and the lines its cancellation wrote
-- (HandbackID 0, marked CANCELLED) under the cashier and shift that gave it
-- back (vwReportReceipts).  A receipt that holds no line of its own (an
-- over-deposit refund keeps its lines on the patient's account) stands as
-- one line of its amount under its transaction code, so that the
-- departments add up to the collection.  A line that a handback wrote
-- stands on the day, under the cashier and in the shift of its handback,
-- marked REFUND or ADJUSTED in place of the mode (vwReportReceipts).  The
-- lines are joined to the day's receipts, not left-joined (a view on the
-- right of a LEFT JOIN is built whole, every receipt ever stored), and the
-- receipts without a line of their own are a part of their own.
SELECT * FROM (
SELECT coalesce(nullif(l.RevenueID, ''), l.TransactionType, '') AS RevenueID,
       coalesce(c.ItemName, nullif(l.RevenueID, ''), l.TransactionType, '') AS Department,
       r.CutOffDate, r.RefNum, NULL AS HandbackID, r.UserID, r.Shift, r.PaymentFrom,
       CASE (ifnull(r.CashAmount, 0) <> 0) + (ifnull(r.CheckAmount, 0) <> 0) + (ifnull(r.CardAmount, 0) <> 0)
            WHEN 0 THEN 'CASH'
            WHEN 1 THEN CASE WHEN ifnull(r.CheckAmount, 0) <> 0 THEN 'CHECK'
                             WHEN ifnull(r.CardAmount, 0) <> 0 THEN 'CARD' ELSE 'CASH' END
            ELSE 'MIXED' END AS PaymentMode,
       l.ItemID, ifnull(l.NetAmount, 0) AS NetAmount,
       l.LineID, l.CommunicationID
FROM tbCashORMaster r
JOIN vwReceiptLineItems l ON l.RefNum = r.RefNum AND +l.HandbackID IS NULL
LEFT JOIN BUILD_FILE.tbCoRevenueCode c ON c.RevenueID = coalesce(nullif(l.RevenueID, ''), l.TransactionType)
WHERE r.CutOffDate >= substr(todate(?1), 1, 10) AND r.CutOffDate < date(todate(?2), '+1 day')
  AND (ifnull(r.Status, '') <> 'C' OR ifnull(r.CancelShift, '') <> '')
  AND ifnull(l.TransactionType, '') <> 'REVERSAL' AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR r.UserID = ?3)
  AND (ifnull(?4, '') = '' OR r.Shift = ?4)
UNION ALL
SELECT coalesce(nullif(l.RevenueID, ''), l.TransactionType, ''),
       coalesce(c.ItemName, nullif(l.RevenueID, ''), l.TransactionType, ''),
       r.CutOffDate, r.RefNum, 0, r.CancelledBy, r.CancelShift, r.PaymentFrom, 'CANCELLED',
       l.ItemID, ifnull(l.NetAmount, 0),
       l.LineID, l.CommunicationID
FROM tbCashORMaster r
JOIN vwReceiptLineItems l ON l.RefNum = r.RefNum AND +l.HandbackID IS NULL AND l.TransactionType = 'REVERSAL'
LEFT JOIN BUILD_FILE.tbCoRevenueCode c ON c.RevenueID = coalesce(nullif(l.RevenueID, ''), l.TransactionType)
WHERE r.CutOffDate >= substr(todate(?1), 1, 10) AND r.CutOffDate < date(todate(?2), '+1 day')
  AND IFNULL(r.CancelShift, '') <> '' AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR r.CancelledBy = ?3)
  AND (ifnull(?4, '') = '' OR r.CancelShift = ?4)
UNION ALL
SELECT ifnull(r.TransactionCode, ''), coalesce(nullif(r.PaymentFor, ''), r.TransactionCode, ''),
       r.CutOffDate, r.RefNum, NULL, r.UserID, r.Shift, r.PaymentFrom,
       CASE (ifnull(r.CashAmount, 0) <> 0) + (ifnull(r.CheckAmount, 0) <> 0) + (ifnull(r.CardAmount, 0) <> 0)
            WHEN 0 THEN 'CASH'
            WHEN 1 THEN CASE WHEN ifnull(r.CheckAmount, 0) <> 0 THEN 'CHECK'
                             WHEN ifnull(r.CardAmount, 0) <> 0 THEN 'CARD' ELSE 'CASH' END
            ELSE 'MIXED' END,
       NULL, v.Received, NULL, NULL
FROM tbCashORMaster r
JOIN vwReceiptsReceived v ON v.RefNum = r.RefNum
WHERE r.CutOffDate >= substr(todate(?1), 1, 10) AND r.CutOffDate < date(todate(?2), '+1 day')
  AND (ifnull(r.Status, '') <> 'C' OR ifnull(r.CancelShift, '') <> '') AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR r.UserID = ?3)
  AND (ifnull(?4, '') = '' OR r.Shift = ?4)
  AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips x WHERE x.RefNum = r.RefNum AND x.HandbackID IS NULL)
UNION ALL
SELECT coalesce(nullif(l.RevenueID, ''), l.TransactionType, ''),
       coalesce(c.ItemName, nullif(l.RevenueID, ''), l.TransactionType, ''),
       h.CutOffDate, r.RefNum, h.RefundID, h.UserID, h.Shift, r.PaymentFrom,
       CASE WHEN h.Kind = 'A' THEN 'ADJUSTED' ELSE 'REFUND' END,
       l.ItemID, ifnull(l.NetAmount, 0),
       l.LineID, l.CommunicationID
FROM tbCashRefunds h
JOIN tbCashORMaster r ON r.RefNum = h.RefNum
JOIN vwReceiptLineItems l ON l.HandbackID = h.RefundID
LEFT JOIN BUILD_FILE.tbCoRevenueCode c ON c.RevenueID = coalesce(nullif(l.RevenueID, ''), l.TransactionType)
WHERE h.CutOffDate >= substr(todate(?1), 1, 10) AND h.CutOffDate < date(todate(?2), '+1 day')
  AND NOT (ifnull(r.Status, '') = 'C' AND h.CutOffDate < date(r.CutOffDate, '+1 day') AND IFNULL(r.CancelShift, '') = '')
  AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR h.UserID = ?3)
  AND (ifnull(?4, '') = '' OR h.Shift = ?4)
UNION ALL
SELECT coalesce(nullif(l.RevenueID, ''), l.TransactionType, ''),
       coalesce(c.ItemName, nullif(l.RevenueID, ''), l.TransactionType, ''),
       r.CutOffDate, r.RefNum, NULL, r.UserID, r.Shift, r.PaymentFrom, 'CANCELLED',
       l.ItemID, -ifnull(l.NetAmount, 0),
       l.LineID, l.CommunicationID
FROM tbCashORMaster r
JOIN tbCashRefunds h ON h.RefNum = r.RefNum AND h.CutOffDate >= date(r.CutOffDate, '+1 day')
JOIN vwReceiptLineItems l ON l.HandbackID = h.RefundID
LEFT JOIN BUILD_FILE.tbCoRevenueCode c ON c.RevenueID = coalesce(nullif(l.RevenueID, ''), l.TransactionType)
WHERE r.CutOffDate >= substr(todate(?1), 1, 10) AND r.CutOffDate < date(todate(?2), '+1 day')
  AND r.Status = 'C' AND IFNULL(r.CancelShift, '') = '' AND substr(r.RefNum, 1, 2) <> 'PR'
  AND (ifnull(?3, '') = '' OR r.UserID = ?3)
  AND (ifnull(?4, '') = '' OR r.Shift = ?4))
ORDER BY Department, RevenueID, CutOffDate, RefNum, LineID, CommunicationID;
