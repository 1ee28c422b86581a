-- Scalar function, a rule of the books (spCash_LedgerCheck): every
-- handback of a receipt is stored under the cashier, shift and collection
-- date that made it, and the lines it wrote under the same cashier (1 the
-- receipt).  A receipt stored with no shift gives its handbacks none to
-- name.  Only a receipt with a handback is read further
-- (fn_LedgerHandbacksNamed, whose lines' part keeps its breaches apart in a
-- scratch table each run).  What breaks it, or Null.
SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCashRefunds r WHERE r.RefNum = ?1)
THEN tsql_udf('billing', 'fn_LedgerHandbacksNamed', ?1)
END;
