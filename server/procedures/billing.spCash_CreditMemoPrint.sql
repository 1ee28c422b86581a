-- The lines of one credit memo for its printout: 1 memo number, 2 kind
-- (1 on a credit advice, 2 against an official receipt), which names the kind.
-- MemoDate is the collection date the memo was processed on; ReportDate the
-- returned receipt's.
SELECT CASE WHEN CAST(?2 AS INTEGER) = 1 THEN 'ON CREDIT ADVICE' ELSE 'AGAINST OFFICIAL RECEIPT' END AS MemoKind,
        CMNumber, RefNum, CutOffDate AS MemoDate, ReportDate, IDNum, HospNum, PatientName, RevenueID,
        COALESCE(NULLIF(ItemID, ''), RevenueID) AS ItemID, Description, Quantity, Amount
    FROM tbCashCreditMemo WHERE CMNumber = ?1 ORDER BY LineID;
