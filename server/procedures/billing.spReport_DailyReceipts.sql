-- The official receipts of the daily collection reports, one row per receipt:
-- 1 collection date, 2 last collection date (empty: the same day), 3 collector
-- (empty: every collector), 4 shift (empty: every shift), 5 and 6 the series:
-- with 6 '1', 5 'V' keeps the VAT receipts and anything else the others;
-- otherwise both.  A cancelled receipt keeps its amounts in the Shown columns
-- and counts 0 in Cash, Check, Card and Total, which the reports total.  A
-- receipt stands as received; each handback made on the days asked for
-- follows as a row of cash handed back (vwReportReceipts).
SELECT RefNum, CollectionDate, UserID, Shift, PaymentFrom, CASE WHEN IsVat THEN 'VAT' ELSE 'NON-VAT' END AS Series,
        Mark, ShownCash, ShownCheck, ShownCard, ShownTotal, Cash, "Check", Card, Total, Receipts
    FROM vwReportReceipts
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, COALESCE(NULLIF(?2, ''), NULLIF(?1, ''))), 1, 10)
      AND (IFNULL(?3, '') = '' OR UserID = ?3)
      AND (IFNULL(?4, '') = '' OR Shift = ?4)
      AND (IFNULL(?6, '') <> '1' OR (IFNULL(?5, '') = 'V') = IsVat)
    ORDER BY UserID, Shift, RefNum, HandbackID;
