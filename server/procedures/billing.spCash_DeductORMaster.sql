-- A receipt lowered by the net amount refunded of it, and the refund kept:
-- 1 receipt number, 2 the net amount refunded.  A receipt not on file or
-- cancelled is refused.
SELECT raise_error(50033, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50034, ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND Status = 'C');
UPDATE tbCashORMaster SET Amount = IFNULL(Amount, 0) - CAST(?2 AS REAL) WHERE RefNum = ?1;
INSERT INTO tbCashRefunds (RefNum, Amount, UserID, RefundDate)
SELECT ?1, CAST(?2 AS REAL), UserID, tsql_getdate() FROM tbCashORMaster WHERE RefNum = ?1;
