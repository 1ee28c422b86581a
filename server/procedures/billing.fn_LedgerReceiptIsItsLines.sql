-- Scalar function, a rule of the books (spCash_LedgerCheck): a standing
-- receipt's Amount is what its own lines were paid less what its handbacks
-- gave back (1 the receipt).  An overall discount is a line of a negative net
-- that the Amount does not count: the receipt stores its charges, and the
-- discount comes off them in its tenders.  A receipt with no line of its
-- own keeps its lines on the patient's account (the over-deposit refund),
-- as the reports read it, and is not asked.  What breaks it, or Null.
SELECT 'its Amount ' || printf('%.2f', Amount) || ' is not its lines ' || printf('%.2f', Lines)
       || ' less its handbacks ' || printf('%.2f', Handbacks)
FROM (SELECT round(IFNULL(m.Amount, 0), 2) AS Amount,
             round(IFNULL((SELECT sum(IFNULL(l.NetAmount, 0)) FROM vwOwnLines l
                           WHERE l.RefNum = ?1 AND round(IFNULL(l.NetAmount, 0), 2) >= 0), 0), 2) AS Lines,
             round(IFNULL((SELECT sum(IFNULL(r.Amount, 0)) FROM tbCashRefunds r WHERE r.RefNum = ?1), 0), 2)
                 AS Handbacks
      FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = ''
        AND EXISTS (SELECT 1 FROM vwOwnLines o WHERE o.RefNum = ?1))
WHERE abs(Amount - (Lines - Handbacks)) > 0.005;
