-- Issued official receipts for the inquiry: 1 collection date, 2 search text
-- (the start of the receipt number, or any part of the payor's name; empty
-- for all), 3 '1' to take earlier collection dates too.  Latest first.
SELECT m.RefNum AS "Receipt #", m.PaymentFrom AS "Payment From",
        strftime('%m/%d/%Y', m.CutOffDate) AS "Report Date",
        CASE WHEN IFNULL(m.Status, '') = 'C' THEN 'CANCELLED' ELSE 'ISSUED' END AS "Status",
        TRIM(IFNULL(p.FirstName, '') || ' ' || IFNULL(p.LastName, '')) AS "Cashier",
        m.Shift AS "Shift"
    FROM tbCashORMaster m
    LEFT JOIN PASSWORD.tbPasswordMain p ON p.EmployeeID = m.UserID
    WHERE m.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND (?3 = '1' OR m.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10))
      AND (m.RefNum LIKE IFNULL(?2, '') || '%' OR m.PaymentFrom LIKE '%' || IFNULL(?2, '') || '%')
    ORDER BY m.CutOffDate DESC, m.RefNum;
