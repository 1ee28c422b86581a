-- Scalar function, a rule of the books (spCash_LedgerCheck): a standing
-- receipt's tenders cover its cash amount: the cash handed is no less than
-- the cash part it pays (1 the receipt); the temporary receipts applied to
-- it are paid out of that cash, as the save asks.  The over-deposit refund
-- (fn_OverDepositRefund) is paid out of the patient's deposit, with no cash
-- handed.  What breaks it, or Null.
SELECT 'its cash tendered ' || printf('%.2f', m.CashTendered) || ' is short of its cash amount '
       || printf('%.2f', m.CashAmount)
FROM tbCashORMaster m
WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = '' AND m.CashTendered IS NOT NULL
  AND round(m.CashTendered, 2) + 0.005 < round(IFNULL(m.CashAmount, 0), 2)
  AND tsql_udf('billing', 'fn_OverDepositRefund', ?1) = 0;
