-- Scalar function, a rule of the books (spCash_LedgerCheck): no amount or
-- tender of a receipt is negative (1 the receipt).  The over-deposit refund
-- alone gives money back (fn_OverDepositRefund): its Amount and cash amount
-- may be below 0; its other tenders are held to the rule as any receipt's.
-- The receipt is read once for a negative amount or tender before each is
-- named on its own (six reads of it).  What breaks it, or Null.
SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCashORMaster m
                        WHERE m.RefNum = ?1
                          AND (round(IFNULL(m.Amount, 0), 2) < 0 OR round(IFNULL(m.CashAmount, 0), 2) < 0
                               OR round(IFNULL(m.CheckAmount, 0), 2) < 0 OR round(IFNULL(m.CardAmount, 0), 2) < 0
                               OR round(IFNULL(m.PMOAmount, 0), 2) < 0 OR round(IFNULL(m.CashTendered, 0), 2) < 0))
       THEN (SELECT group_concat(Breach, ', ')
       FROM (SELECT 'its ' || Name || ' ' || printf('%.2f', Value) || ' is negative' AS Breach
             FROM (SELECT 'Amount' AS Name, m.Amount AS Value, 1 AS Refundable FROM tbCashORMaster m WHERE m.RefNum = ?1
                   UNION ALL SELECT 'cash amount', m.CashAmount, 1 FROM tbCashORMaster m WHERE m.RefNum = ?1
                   UNION ALL SELECT 'check amount', m.CheckAmount, 0 FROM tbCashORMaster m WHERE m.RefNum = ?1
                   UNION ALL SELECT 'card amount', m.CardAmount, 0 FROM tbCashORMaster m WHERE m.RefNum = ?1
                   UNION ALL SELECT 'money order amount', m.PMOAmount, 0 FROM tbCashORMaster m WHERE m.RefNum = ?1
                   UNION ALL SELECT 'cash tendered', m.CashTendered, 0 FROM tbCashORMaster m WHERE m.RefNum = ?1)
             WHERE round(IFNULL(Value, 0), 2) < 0
               AND NOT (Refundable AND tsql_udf('billing', 'fn_OverDepositRefund', ?1) = 1))) END;
