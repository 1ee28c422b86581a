-- Scalar function, a rule of the books (spCash_LedgerCheck): nothing of a
-- receipt is given back beyond what it held: no line beyond what it was
-- paid, the receipt's handbacks together not beyond its lines (1 the
-- receipt).  A line holds less than it was paid only by a handback line
-- naming it or a credit memo of the receipt's item, so its lines are read
-- only for a receipt with either.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its line ' || h.LineID || ' ' || trim(IFNULL(h.ItemID, '') || ' ' || IFNULL(h.ChargeSlip, ''))
             || ' is given back ' || printf('%.2f', h.GivenBack) || ' of ' || printf('%.2f', h.NetAmount) AS Breach
      FROM vwHeldLines h
      WHERE (EXISTS (SELECT 1 FROM vwHandbackLines r WHERE r.RefNum = ?1)
             OR EXISTS (SELECT 1 FROM tbCashCreditMemo cm WHERE cm.RefNum = ?1 AND IFNULL(cm.Status, '') <> 'C'))
        AND h.RefNum = ?1 AND round(IFNULL(h.NetAmount, 0), 2) >= 0
        AND round(h.GivenBack, 2) > round(IFNULL(h.NetAmount, 0), 2) + 0.005
      UNION ALL
      SELECT 'its handbacks ' || printf('%.2f', Handbacks) || ' are more than its lines ' || printf('%.2f', Lines)
      FROM (SELECT round(IFNULL((SELECT sum(IFNULL(r.Amount, 0)) FROM tbCashRefunds r WHERE r.RefNum = ?1), 0), 2)
                       AS Handbacks,
                   round(IFNULL((SELECT sum(IFNULL(l.NetAmount, 0)) FROM vwOwnLines l WHERE l.RefNum = ?1), 0), 2)
                       AS Lines)
      WHERE Handbacks > Lines + 0.005);
