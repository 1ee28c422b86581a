-- The official receipts as the daily collection reports list them: whether a
-- receipt is of its cashier's VAT series (its number ends with the terminal's
-- VAT suffix), whether it is cancelled, its amounts as shown (Shown...) and as
-- totalled (0 for a cancelled receipt).  Temporary receipts are left out.
CREATE VIEW vwReportReceipts AS
SELECT m.RefNum, m.CutOffDate, m.UserID, m.Shift, m.PaymentFrom,
        strftime('%m/%d/%Y', m.CutOffDate) AS CollectionDate,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(IFNULL(m.CashAmount, 0) AS REAL) AS ShownCash, CAST(IFNULL(m.CheckAmount, 0) AS REAL) AS ShownCheck,
        CAST(IFNULL(m.CardAmount, 0) AS REAL) AS ShownCard, CAST(IFNULL(m.Amount, 0) AS REAL) AS ShownTotal,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE CAST(IFNULL(m.CashAmount, 0) AS REAL) END AS Cash,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE CAST(IFNULL(m.CheckAmount, 0) AS REAL) END AS "Check",
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE CAST(IFNULL(m.CardAmount, 0) AS REAL) END AS Card,
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 0.0 ELSE CAST(IFNULL(m.Amount, 0) AS REAL) END AS Total
    FROM tbCashORMaster m
    WHERE m.RefNum LIKE 'OR%';
