-- The temporary receipts (PR) collected from 1 start to 2 end date (both
-- days included): with 3 'P' those posted as an official receipt, with the
-- receipt and when; otherwise those still outstanding (neither posted nor
-- cancelled).
SELECT RefNum, strftime('%m/%d/%Y', CutOffDate) AS CollectionDate, UserID, Shift, PaymentFrom,
        CAST(IFNULL(CashAmount, 0) AS REAL) AS Cash, CAST(IFNULL(CheckAmount, 0) AS REAL) AS "Check",
        CAST(IFNULL(CardAmount, 0) AS REAL) AS Card, CAST(IFNULL(Amount, 0) AS REAL) AS Total,
        IFNULL(AppliedOR, '') AS AppliedOR, IFNULL(strftime('%m/%d/%Y', AppliedDate), '') AS AppliedDate
    FROM tbCashORMaster
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, COALESCE(NULLIF(?2, ''), NULLIF(?1, ''))), 1, 10)
      AND RefNum LIKE 'PR%'
      AND CASE WHEN ?3 = 'P' THEN IFNULL(Status, '') = 'P' ELSE IFNULL(Status, '') NOT IN ('C', 'P') END
    ORDER BY CutOffDate, RefNum;
