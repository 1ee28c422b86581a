-- The official receipts of two number ranges, one row per receipt as the
-- daily receipts give them: 1 collector (empty: every collector), 2 shift
-- (empty: every shift), 3 and 4 the first and last non-VAT receipt, 5 and 6
-- the first and last VAT receipt.  A bound is "OR", the number (any width)
-- and, for the VAT range, the series' suffix; the numbers are compared as
-- numbers, so "OR01201" and "OR001201I" are the same receipt number.
WITH bounds AS (
    SELECT 'N' AS Series, CAST(substr(?3, 3) AS INTEGER) AS First, CAST(substr(?4, 3) AS INTEGER) AS Last,
           ltrim(substr(?3, 3), '0123456789') AS Suffix
    UNION ALL
    SELECT 'V', CAST(substr(?5, 3) AS INTEGER), CAST(substr(?6, 3) AS INTEGER), ltrim(substr(?5, 3), '0123456789')),
widths(Width) AS (VALUES (5), (6), (7), (8)),
chosen AS (
    SELECT DISTINCT m.*, b.Series AS RangeSeries, b.Suffix AS RangeSuffix,
        EXISTS (SELECT 1 FROM tbCashReceiptTerminal t
                WHERE t.TerminalID = m.UserID AND IFNULL(t.SuffixV, '') <> ''
                  AND substr(m.RefNum, -length(t.SuffixV)) = t.SuffixV) AS IsVat,
        IFNULL(m.Status, '') = 'C' AS IsCancelled
    FROM bounds b CROSS JOIN widths w
    JOIN tbCashORMaster m
      ON m.RefNum >= 'OR' || printf('%0' || w.Width || 'd', b.First)
     AND m.RefNum < 'OR' || printf('%0' || w.Width || 'd', b.Last) || char(65535)
    WHERE b.First > 0 AND b.Last >= b.First
      AND length(m.RefNum) - 2 - length(ltrim(substr(m.RefNum, 3), '0123456789')) = w.Width
      AND CAST(substr(m.RefNum, 3) AS INTEGER) BETWEEN b.First AND b.Last
      AND (IFNULL(?1, '') = '' OR m.UserID = ?1)
      AND (IFNULL(?2, '') = '' OR m.Shift = ?2))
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
    WHERE (RangeSeries = 'V' AND IsVat AND (RangeSuffix = '' OR substr(RefNum, -length(RangeSuffix)) = RangeSuffix))
       OR (RangeSeries = 'N' AND NOT IsVat)
    ORDER BY Series, RefNum;
