-- Scalar function, a rule of the books (spCash_LedgerCheck): a standing
-- receipt's Amount is what its own lines were paid less what its handbacks
-- gave back (1 the receipt).  What breaks it, or Null.
SELECT 'its Amount ' || printf('%.2f', Amount) || ' is not its lines ' || printf('%.2f', Lines)
       || ' less its handbacks ' || printf('%.2f', Handbacks)
FROM (SELECT round(IFNULL(m.Amount, 0), 2) AS Amount,
             round(IFNULL((SELECT sum(IFNULL(l.NetAmount, 0)) FROM vwOwnLines l WHERE l.RefNum = ?1), 0), 2) AS Lines,
             round(IFNULL((SELECT sum(IFNULL(r.Amount, 0)) FROM tbCashRefunds r WHERE r.RefNum = ?1), 0), 2)
                 AS Handbacks
      FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = '')
WHERE abs(Amount - (Lines - Handbacks)) > 0.005;
