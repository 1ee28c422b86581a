-- A receipt lowered by the net amount refunded of it, and the refund kept:
-- 1 receipt number, 2 the net amount refunded.  A receipt not on file or
-- cancelled is refused, and so is a refund beyond what the receipt still
-- holds.  The receipt's Amount goes down; its tenders stay what was
-- received, and the refund is a handback of its own (tbCashRefunds), which
-- the day's reports show as cash handed back.  A temporary receipt applied
-- to an official receipt (Status "P") is refused as a cancelled one is: its
-- money is that receipt's tender.
SELECT raise_error(50033, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50034, ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND Status IN ('C', 'P'));
SELECT raise_error(50035, tsql_udf('billing', 'fn_LeftToGiveBack', IFNULL(Amount, 0), ?1))
    FROM tbCashORMaster WHERE RefNum = ?1 AND round(CAST(?2 AS REAL), 2) > round(IFNULL(Amount, 0), 2);
UPDATE tbCashORMaster SET Amount = IFNULL(Amount, 0) - CAST(?2 AS REAL) WHERE RefNum = ?1;
-- The handback: a refund is of the cashier's own receipt of the day, so it
-- is made by the receipt's cashier on the receipt's collection date, in the
-- shift the cashier's terminal is in (the receipt's own when it has none).
INSERT INTO tbCashRefunds (RefNum, Amount, UserID, RefundDate, Kind, CutOffDate, Shift)
SELECT ?1, CAST(?2 AS REAL), m.UserID, tsql_getdate(), 'R', m.CutOffDate,
       COALESCE((SELECT NULLIF(t.Shift, '') FROM tbCashReceiptTerminal t WHERE t.TerminalID = m.UserID), m.Shift)
    FROM tbCashORMaster m WHERE m.RefNum = ?1;
-- The refund lines the slips' deductions just wrote are this handback's.
UPDATE tbCashChargeSlips SET HandbackID = (SELECT max(RefundID) FROM tbCashRefunds WHERE RefNum = ?1)
    WHERE RefNum = ?1 AND TransactionType = 'REFUND' AND HandbackID IS NULL;
