-- The lines of the day's official receipts by revenue and department: 1
-- collection date, 2 collector (empty: every collector), 3 shift (empty:
-- every shift).  An assessment's or package's line stands for its items,
-- each under its own revenue (vwReceiptLineItems); a line is credited to the
-- department of its revenue, or to the slip's source when it names no
-- revenue.  A line of a cancelled receipt shows its amount and counts 0 in
-- Amount, which the reports total.
-- A receipt that holds no line of its own (an over-deposit refund keeps its
-- lines on the patient's account) stands as one line of its amount under
-- its transaction code, so that the departments add up to the collection.
-- A line that a handback wrote (a refund's or an adjustment's) belongs to
-- the day, cashier and shift of its handback, not to the receipt's: the day
-- of the receipt keeps what was received, the day of the handback shows what
-- was handed back (vwReportReceipts).  A cancelled receipt keeps on its own
-- day the lines that its handbacks of later days wrote, negated: the cash
-- they paid out was received that day, and stays handed back on theirs.
-- A receipt given back whole by another cashier or in another shift
-- (vwReportReceipts) keeps its lines where it was taken, and the lines its
-- cancellation wrote (HandbackID 0, marked CANCELLED) stand under the
-- cashier and shift that gave it back.
-- The lines are joined to the day's receipts, not left-joined (a view on
-- the right of a LEFT JOIN is built whole, every receipt ever stored), and
-- the receipts without a line of their own are a part of their own.
SELECT * FROM (
SELECT m.RefNum, NULL AS HandbackID, m.UserID, m.Shift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--') AS RevenueID,
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)) AS Revenue,
        IFNULL(NULLIF(l.RevenueID, ''), IFNULL(NULLIF(l.SourceID, ''), '--')) AS Department,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 'CANCELLED' ELSE '' END AS Mark,
        l.NetAmount AS ShownAmount,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 0.0 ELSE l.NetAmount END AS Amount,
        l.LineID, l.CommunicationID
    FROM tbCashORMaster m
    JOIN vwReceiptLineItems l ON l.RefNum = m.RefNum AND +l.HandbackID IS NULL
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%'
      AND (IFNULL(?2, '') = '' OR m.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR m.Shift = ?3)
      AND NOT (IFNULL(l.TransactionType, '') = 'REVERSAL' AND IFNULL(m.CancelShift, '') <> '')
UNION ALL
SELECT m.RefNum, 0, m.CancelledBy, m.CancelShift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--'),
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)),
        IFNULL(NULLIF(l.RevenueID, ''), IFNULL(NULLIF(l.SourceID, ''), '--')),
        'CANCELLED', l.NetAmount, l.NetAmount, l.LineID, l.CommunicationID
    FROM tbCashORMaster m
    JOIN vwReceiptLineItems l ON l.RefNum = m.RefNum AND +l.HandbackID IS NULL AND l.TransactionType = 'REVERSAL'
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%' AND IFNULL(m.CancelShift, '') <> ''
      AND (IFNULL(?2, '') = '' OR m.CancelledBy = ?2)
      AND (IFNULL(?3, '') = '' OR m.CancelShift = ?3)
UNION ALL
SELECT m.RefNum, NULL, m.UserID, m.Shift, m.PaymentFrom,
        IFNULL(NULLIF(m.TransactionCode, ''), '--'),
        IFNULL(NULLIF(m.PaymentFor, ''), IFNULL(NULLIF(m.TransactionCode, ''), '--')),
        IFNULL(NULLIF(m.TransactionCode, ''), '--'),
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 'CANCELLED' ELSE '' END,
        v.Received,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 0.0 ELSE v.Received END,
        NULL, NULL
    FROM tbCashORMaster m
    JOIN vwReceiptsReceived v ON v.RefNum = m.RefNum
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%'
      AND (IFNULL(?2, '') = '' OR m.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR m.Shift = ?3)
      AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips x WHERE x.RefNum = m.RefNum AND x.HandbackID IS NULL)
UNION ALL
SELECT m.RefNum, h.RefundID, h.UserID, h.Shift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--'),
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)),
        IFNULL(NULLIF(l.RevenueID, ''), IFNULL(NULLIF(l.SourceID, ''), '--')),
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' AND h.CutOffDate < date(m.CutOffDate, '+1 day')
             THEN 'CANCELLED' ELSE '' END,
        l.NetAmount,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' AND h.CutOffDate < date(m.CutOffDate, '+1 day')
             THEN 0.0 ELSE l.NetAmount END,
        l.LineID, l.CommunicationID
    FROM tbCashRefunds h
    JOIN tbCashORMaster m ON m.RefNum = h.RefNum
    JOIN vwReceiptLineItems l ON l.HandbackID = h.RefundID
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE h.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND h.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND h.RefNum LIKE 'OR%'
      AND (IFNULL(?2, '') = '' OR h.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR h.Shift = ?3)
UNION ALL
SELECT m.RefNum, NULL, m.UserID, m.Shift, m.PaymentFrom,
        IFNULL(NULLIF(l.RevenueID, ''), '--'),
        IFNULL(r.ItemName, IFNULL(NULLIF(l.Particulars, ''), l.RevenueID)),
        IFNULL(NULLIF(l.RevenueID, ''), IFNULL(NULLIF(l.SourceID, ''), '--')),
        'CANCELLED', -l.NetAmount, -l.NetAmount, l.LineID, l.CommunicationID
    FROM tbCashORMaster m
    JOIN tbCashRefunds h ON h.RefNum = m.RefNum AND h.CutOffDate >= date(m.CutOffDate, '+1 day')
    JOIN vwReceiptLineItems l ON l.HandbackID = h.RefundID
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND m.RefNum LIKE 'OR%' AND m.Status = 'C' AND IFNULL(m.CancelShift, '') = ''
      AND (IFNULL(?2, '') = '' OR m.UserID = ?2)
      AND (IFNULL(?3, '') = '' OR m.Shift = ?3))
    ORDER BY Department, RevenueID, RefNum, LineID, CommunicationID;
