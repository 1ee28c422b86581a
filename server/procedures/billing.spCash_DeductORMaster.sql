-- A receipt lowered by the net amount refunded of it, and the refund kept:
-- 1 receipt number, 2 the net amount refunded.  A receipt not on file or
-- cancelled is refused, and so is a refund beyond what the receipt still
-- holds.  The tenders go down with the total, cash first, then check, then
-- card, none below 0, so that the total stays cash + check + card and the
-- collection reports' columns keep adding up to their total.  A tender the
-- receipt never had (Null) stays Null.  A temporary receipt applied to an
-- official receipt (Status "P") is refused as a cancelled one is: its money
-- is that receipt's tender.
SELECT raise_error(50033, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50034, ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND Status IN ('C', 'P'));
SELECT raise_error(50035, CASE WHEN round(IFNULL(Amount, 0), 2) <= 0 THEN 'Nothing'
                               ELSE 'Only ' || printf('%.2f', Amount) END || ' of ' || ?1 || ' is left to give back.')
    FROM tbCashORMaster WHERE RefNum = ?1 AND round(CAST(?2 AS REAL), 2) > round(IFNULL(Amount, 0), 2);
-- Every right-hand side reads the row as it was before the update.
UPDATE tbCashORMaster SET
    Amount = IFNULL(Amount, 0) - CAST(?2 AS REAL),
    CashAmount = CASE WHEN CashAmount IS NULL THEN NULL
                      ELSE max(CashAmount - CAST(?2 AS REAL), 0) END,
    CheckAmount = CASE WHEN CheckAmount IS NULL THEN NULL
                       ELSE max(CheckAmount - max(CAST(?2 AS REAL) - IFNULL(CashAmount, 0), 0), 0) END,
    CardAmount = CASE WHEN CardAmount IS NULL THEN NULL
                      ELSE max(CardAmount - max(CAST(?2 AS REAL) - IFNULL(CashAmount, 0) - IFNULL(CheckAmount, 0), 0), 0) END
    WHERE RefNum = ?1;
INSERT INTO tbCashRefunds (RefNum, Amount, UserID, RefundDate)
SELECT ?1, CAST(?2 AS REAL), UserID, tsql_getdate() FROM tbCashORMaster WHERE RefNum = ?1;
