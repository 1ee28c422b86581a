-- The lines of one credit memo for its printout: 1 memo number, 2 kind
-- (1 on a credit advice, 2 against an official receipt), which names the kind.
-- MemoDate is the collection date the memo was processed on; ReportDate the
-- returned receipt's.  CashierName signs the memo: the cashier on duty it
-- was processed under, or the user who processed it where it had none (a
-- deposit).
SELECT CASE WHEN CAST(?2 AS INTEGER) = 1 THEN 'ON CREDIT ADVICE' ELSE 'AGAINST OFFICIAL RECEIPT' END AS MemoKind,
        m.CMNumber, m.RefNum, m.CutOffDate AS MemoDate, m.ReportDate, m.IDNum, m.HospNum, m.PatientName,
        m.RevenueID, COALESCE(NULLIF(m.ItemID, ''), m.RevenueID) AS ItemID, m.Description, m.Quantity, m.Amount,
        TRIM(IFNULL(p.FirstName, '') || ' ' || IFNULL(p.LastName, '')) AS CashierName
    FROM tbCashCreditMemo m
    LEFT JOIN PASSWORD.tbPasswordMain p ON p.EmployeeID = COALESCE(m.CashIDNum, m.UserID)
    WHERE m.CMNumber = ?1 ORDER BY m.LineID;
