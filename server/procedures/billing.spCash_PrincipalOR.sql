-- The figures of one principal OR (1 principal OR number) for its listing,
-- answered as output values: the remitting user (Null when the principal OR
-- is not known at all), the cash and check collected, for each batch the
-- receipt series (first - last), amount and count, and the total.
-- A principal OR is the remittance of its receipts' collection day, and it
-- carries the handbacks made on its receipts on that day and none after
-- it: each receipt counts as its own day's reports show it (vwReportReceipts),
-- its tenders as received less what was handed back of it that day, always
-- in cash.  What is handed back of it on a later day left a later drawer
-- and stands on that day's reports and cash position, so printing the
-- principal OR again gives the figures it was remitted with.  A cancelled
-- receipt is void with its own day's handbacks and keeps only the cash that
-- its later handbacks paid out; it is in no series or count.
WITH d AS (
    SELECT m.RefNum, m.Batch, IFNULL(m.Status, '') = 'C' AS Cancelled, IFNULL(m.CashAmount, 0) AS CashAmount,
           IFNULL(m.CheckAmount, 0) AS CheckAmount, IFNULL(m.Amount, 0) AS Amount,
           (SELECT total(h.Amount) FROM tbCashRefunds h
            WHERE h.RefNum = m.RefNum AND h.CutOffDate < date(m.CutOffDate, '+1 day')) AS SameDay,
           (SELECT total(h.Amount) FROM tbCashRefunds h
            WHERE h.RefNum = m.RefNum AND h.CutOffDate >= date(m.CutOffDate, '+1 day')) AS Later
    FROM tbCashORMaster m WHERE m.PrincipalOR = ?1),
r AS (
    SELECT RefNum, Batch, Cancelled,
           CASE WHEN Cancelled THEN Later ELSE CashAmount - SameDay END AS Cash,
           CASE WHEN Cancelled THEN 0 ELSE CheckAmount END AS "Check",
           CASE WHEN Cancelled THEN Later ELSE Amount + Later END AS Total
    FROM d)
SELECT
    COALESCE((SELECT UserID FROM tbCashPrincipalOR WHERE PrincipalOR = ?1),
             (SELECT UserID FROM tbCashORMaster WHERE PrincipalOR = ?1 ORDER BY RefNum LIMIT 1)) AS UserID,
    (SELECT total(Cash) FROM r) AS CashAmount,
    (SELECT total("Check") FROM r) AS CheckAmount,
    (SELECT min(RefNum) || ' - ' || max(RefNum) FROM r WHERE NOT Cancelled AND Batch = '1') AS BatchSeries1,
    (SELECT min(RefNum) || ' - ' || max(RefNum) FROM r WHERE NOT Cancelled AND Batch = '2') AS BatchSeries2,
    (SELECT total(Total) FROM r WHERE Batch = '1') AS BatchAmount1,
    (SELECT total(Total) FROM r WHERE Batch = '2') AS BatchAmount2,
    (SELECT total(Total) FROM r) AS Amount,
    (SELECT count(*) FROM r WHERE NOT Cancelled AND Batch = '1') AS BatchCount1,
    (SELECT count(*) FROM r WHERE NOT Cancelled AND Batch = '2') AS BatchCount2;
