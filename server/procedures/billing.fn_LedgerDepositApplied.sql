-- Scalar function, a rule of the books (spCash_LedgerCheck): a deposit (a
-- temporary receipt applied to an official receipt) is applied once, only
-- while it stands, and only to its own patient's lines (1 the temporary
-- receipt): the receipt's lines of other patients are paid by its other
-- tenders, the check, card and money order and the cash tendered over
-- this deposit (each deposit judged on its own, as the save judges it).
-- Only a temporary receipt applied to another can break it: that is asked
-- first, by its key, before each breach is looked for on its own (three
-- reads of it, most documents being no applied deposit).  What breaks it,
-- or Null.
SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> '')
       THEN (SELECT group_concat(Breach, ', ')
       FROM (SELECT 'it is applied to ' || m.AppliedOR || ' after it was cancelled' AS Breach
             FROM tbCashORMaster m
             WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> '' AND IFNULL(m.CancelKind, '') <> ''
             UNION ALL
             SELECT 'it is applied to ' || m.AppliedOR || ', which is not on file'
             FROM tbCashORMaster m
             WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> ''
               AND NOT EXISTS (SELECT 1 FROM tbCashORMaster o WHERE o.RefNum = m.AppliedOR)
             UNION ALL
             SELECT 'it pays ' || Lines || ' of ' || AppliedOR || ', ' || printf('%.2f', Others)
                    || ', more than the receipt''s other tenders ' || printf('%.2f', Tenders)
             FROM (SELECT m.AppliedOR, round(total(l.NetAmount), 2) AS Others,
                          group_concat('line ' || l.LineID || ' of patient ' || l.IDNum, ', ') AS Lines,
                          round(IFNULL(o.CheckAmount, 0) + IFNULL(o.CardAmount, 0) + IFNULL(o.PMOAmount, 0)
                                + max(IFNULL(o.CashTendered, 0) - IFNULL(m.Amount, 0), 0), 2) AS Tenders
                   FROM tbCashORMaster m
                   JOIN tbCashORMaster o ON o.RefNum = m.AppliedOR
                   JOIN vwOwnLines l ON l.RefNum = m.AppliedOR
                   WHERE m.RefNum = ?1 AND IFNULL(m.AppliedOR, '') <> '' AND IFNULL(m.IDNum, '') NOT IN ('', 'CASH')
                     AND IFNULL(l.IDNum, '') NOT IN ('', m.IDNum)
                   GROUP BY m.AppliedOR)
             WHERE Others > Tenders + 0.005)) END;
