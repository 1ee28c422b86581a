-- The day's collection from in-patients: the total of the official receipts
-- of in-patients (patient type 'I') of the collection date (1), cancelled
-- ones left out; Null when there is none.
SELECT SUM(CAST(Amount AS REAL)) AS Amount
    FROM tbCashORMaster
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND RefNum LIKE 'OR%' AND PaymentType = 'I' AND IFNULL(Status, '') <> 'C';
