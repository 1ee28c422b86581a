-- Scalar function, a rule of the books (spCash_LedgerCheck): no amount or
-- tender of a receipt is negative (1 the receipt).  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its ' || Name || ' ' || printf('%.2f', Value) || ' is negative' AS Breach
      FROM (SELECT 'Amount' AS Name, m.Amount AS Value FROM tbCashORMaster m WHERE m.RefNum = ?1
            UNION ALL SELECT 'cash amount', m.CashAmount FROM tbCashORMaster m WHERE m.RefNum = ?1
            UNION ALL SELECT 'check amount', m.CheckAmount FROM tbCashORMaster m WHERE m.RefNum = ?1
            UNION ALL SELECT 'card amount', m.CardAmount FROM tbCashORMaster m WHERE m.RefNum = ?1
            UNION ALL SELECT 'money order amount', m.PMOAmount FROM tbCashORMaster m WHERE m.RefNum = ?1
            UNION ALL SELECT 'cash tendered', m.CashTendered FROM tbCashORMaster m WHERE m.RefNum = ?1)
      WHERE round(IFNULL(Value, 0), 2) < 0);
