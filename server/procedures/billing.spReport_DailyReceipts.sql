-- The official receipts of the daily collection reports, one row per receipt:
-- 1 collection date, 2 last collection date (empty: the same day), 3 collector
-- (empty: every collector), 4 shift (empty: every shift), 5 and 6 the series:
-- with 6 '1', 5 'V' keeps the VAT receipts and anything else the others;
-- otherwise both.  A cancelled receipt keeps its
-- amounts in the Shown columns and counts 0 in Cash, Check, Card and Total,
-- which the reports total.
WITH chosen AS (
    SELECT m.*,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        IFNULL(m.Status, '') = 'C' AS IsCancelled
    FROM tbCashORMaster m
    WHERE m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND m.CutOffDate < substr(tsql_dateadd('day', 1, COALESCE(NULLIF(?2, ''), NULLIF(?1, ''))), 1, 10)
      AND m.RefNum LIKE 'OR%'
      AND (IFNULL(?3, '') = '' OR m.UserID = ?3)
      AND (IFNULL(?4, '') = '' OR m.Shift = ?4))
SELECT RefNum, strftime('%m/%d/%Y', CutOffDate) AS CollectionDate, UserID, Shift, PaymentFrom,
        CASE WHEN IsVat THEN 'VAT' ELSE 'NON-VAT' END AS Series,
        CASE WHEN IsCancelled THEN 'CANCELLED' ELSE '' END AS Mark,
        CAST(IFNULL(CashAmount, 0) AS REAL) AS ShownCash, CAST(IFNULL(CheckAmount, 0) AS REAL) AS ShownCheck,
        CAST(IFNULL(CardAmount, 0) AS REAL) AS ShownCard, CAST(IFNULL(Amount, 0) AS REAL) AS ShownTotal,
        CASE WHEN IsCancelled THEN 0.0 ELSE CAST(IFNULL(CashAmount, 0) AS REAL) END AS Cash,
        CASE WHEN IsCancelled THEN 0.0 ELSE CAST(IFNULL(CheckAmount, 0) AS REAL) END AS "Check",
        CASE WHEN IsCancelled THEN 0.0 ELSE CAST(IFNULL(CardAmount, 0) AS REAL) END AS Card,
        CASE WHEN IsCancelled THEN 0.0 ELSE CAST(IFNULL(Amount, 0) AS REAL) END AS Total
    FROM chosen
    WHERE IFNULL(?6, '') <> '1' OR (IFNULL(?5, '') = 'V') = IsVat
    ORDER BY UserID, Shift, RefNum;
