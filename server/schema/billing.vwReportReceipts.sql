-- The official receipts as the daily collection reports list them, and the
-- handbacks made on them: whether a receipt is of its cashier's VAT series
-- (its number ends with the terminal's VAT suffix), whether it is cancelled,
-- its amounts as shown (Shown...) and as totalled.  Temporary receipts are
-- left out.
-- A receipt stands on its collection date as it was received: its tenders
-- as taken, its total what it held before anything was handed back.  Each
-- handback (tbCashRefunds, HandbackID) stands on the collection date, under
-- the cashier and in the shift it was made, as cash handed back: its amount
-- negated in Cash and Total.  So a day's cash column is the cash left in
-- the drawer, the columns add up to the total, and a handback made on a
-- later day leaves the receipt's own day as it was.
-- A receipt is cancelled under its own collection date (the cancellation
-- takes no receipt of another), so the cancellation voids it on that day
-- together with what was handed back of it that day (they count 0).  What
-- was handed back of it on a later day left that day's drawer and stays
-- there, whenever the receipt is cancelled; the cash it paid out was
-- received on the receipt's day, so the cancelled receipt counts that much
-- there, as cash: every period still adds up to what its drawers hold, and
-- no cancellation changes the day of a handback.
-- A receipt given back whole by another cashier, or in another shift, than
-- the one who took it (CancelShift names the shift that gave it back) is
-- no voided receipt: the shift that took the money keeps it as received,
-- with its handbacks, and the shift that gave it back shows the handback
-- (HandbackID 0, marked "CANCELLED") of what the receipt still held, as
-- cash handed back, under its cashier: every drawer equals its report.
-- Receipts is 1 for a receipt, 0 for a handback, for counting; a receipt's
-- check and card details follow.
CREATE VIEW vwReportReceipts AS
SELECT m.RefNum, NULL AS HandbackID, m.CutOffDate, m.UserID, m.Shift, m.PaymentFrom, m.PaymentType,
        strftime('%m/%d/%Y', m.CutOffDate) AS CollectionDate,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(IFNULL(m.CashAmount, 0) AS REAL) AS ShownCash, CAST(IFNULL(m.CheckAmount, 0) AS REAL) AS ShownCheck,
        CAST(IFNULL(m.CardAmount, 0) AS REAL) AS ShownCard, r.Received AS ShownTotal,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = ''
             THEN (SELECT total(h.Amount) FROM tbCashRefunds h
                   WHERE h.RefNum = m.RefNum AND h.CutOffDate >= date(m.CutOffDate, '+1 day'))
             ELSE CAST(IFNULL(m.CashAmount, 0) AS REAL) END AS Cash,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 0.0 ELSE CAST(IFNULL(m.CheckAmount, 0) AS REAL) END AS "Check",
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' THEN 0.0 ELSE CAST(IFNULL(m.CardAmount, 0) AS REAL) END AS Card,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = ''
             THEN (SELECT total(h.Amount) FROM tbCashRefunds h
                   WHERE h.RefNum = m.RefNum AND h.CutOffDate >= date(m.CutOffDate, '+1 day'))
             ELSE r.Received END AS Total,
        1 AS Receipts, m.CheckNum, m.Bank, m.CheckDate, m.Card AS CardName, m.ApprovalNum
    FROM tbCashORMaster m
    JOIN vwReceiptsReceived r ON r.RefNum = m.RefNum
    WHERE m.RefNum LIKE 'OR%'
UNION ALL
SELECT h.RefNum, h.RefundID, h.CutOffDate, h.UserID, h.Shift, m.PaymentFrom, m.PaymentType,
        strftime('%m/%d/%Y', h.CutOffDate) AS CollectionDate,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' AND h.CutOffDate < date(m.CutOffDate, '+1 day')
             THEN 'CANCELLED' WHEN h.Kind = 'A' THEN 'ADJUSTED' ELSE 'REFUND' END,
        -CAST(IFNULL(h.Amount, 0) AS REAL), 0.0, 0.0, -CAST(IFNULL(h.Amount, 0) AS REAL),
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' AND h.CutOffDate < date(m.CutOffDate, '+1 day')
             THEN 0.0 ELSE -CAST(IFNULL(h.Amount, 0) AS REAL) END,
        0.0, 0.0,
        CASE WHEN IFNULL(m.Status, '') = 'C' AND IFNULL(m.CancelShift, '') = '' AND h.CutOffDate < date(m.CutOffDate, '+1 day')
             THEN 0.0 ELSE -CAST(IFNULL(h.Amount, 0) AS REAL) END,
        0, NULL, NULL, NULL, NULL, NULL
    FROM tbCashRefunds h
    JOIN tbCashORMaster m ON m.RefNum = h.RefNum
    WHERE h.RefNum LIKE 'OR%'
UNION ALL
SELECT m.RefNum, 0, m.CutOffDate, m.CancelledBy, m.CancelShift, m.PaymentFrom, m.PaymentType,
        strftime('%m/%d/%Y', m.CutOffDate) AS CollectionDate,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        'CANCELLED', -CAST(IFNULL(m.Amount, 0) AS REAL), 0.0, 0.0, -CAST(IFNULL(m.Amount, 0) AS REAL),
        -CAST(IFNULL(m.Amount, 0) AS REAL), 0.0, 0.0, -CAST(IFNULL(m.Amount, 0) AS REAL),
        0, NULL, NULL, NULL, NULL, NULL
    FROM tbCashORMaster m
    WHERE m.RefNum LIKE 'OR%' AND m.Status = 'C' AND IFNULL(m.CancelShift, '') <> '';
