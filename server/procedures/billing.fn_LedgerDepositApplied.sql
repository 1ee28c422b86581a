-- Scalar function, a rule of the books (spCash_LedgerCheck): a deposit (a
-- temporary receipt applied to an official receipt) is applied once, only
-- while it stands, and only to its own patient's lines (1 the temporary
-- receipt).  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'it is applied to ' || m.AppliedOR || ' after it was cancelled' AS Breach
      FROM tbCashORMaster m
      WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> '' AND IFNULL(m.CancelKind, '') <> ''
      UNION ALL
      SELECT 'it is applied to ' || m.AppliedOR || ', which is not on file'
      FROM tbCashORMaster m
      WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> ''
        AND NOT EXISTS (SELECT 1 FROM tbCashORMaster o WHERE o.RefNum = m.AppliedOR)
      UNION ALL
      SELECT DISTINCT 'it pays line ' || l.LineID || ' of ' || m.AppliedOR || ', of patient ' || l.IDNum
      FROM tbCashORMaster m
      JOIN vwOwnLines l ON l.RefNum = m.AppliedOR
      WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> '' AND IFNULL(m.IDNum, '') <> ''
        AND IFNULL(l.IDNum, '') NOT IN ('', m.IDNum));
