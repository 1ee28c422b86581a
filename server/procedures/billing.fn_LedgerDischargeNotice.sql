-- Scalar function, a rule of the books (spCash_LedgerCheck): the discharge
-- notice agrees with the account (1 the receipt): a receipt given back
-- whole leaves its patient's notice paid by it no longer, so that the
-- nurse station does not send home as paid a patient whose payment was
-- given back.  What breaks it, or Null.
SELECT 'the discharge notice of ' || n.IDNum || ' is still paid ' || printf('%.2f', n.AmountPaid) || ' by it'
FROM tbCashORMaster m
JOIN station.tbNurseDischargeNotice n ON n.IDNum = m.IDNum
WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = 'C' AND IFNULL(m.IDNum, '') <> ''
  AND n.PaidDate IS NOT NULL AND n.PaidDate >= m.CutOffDate AND round(IFNULL(n.AmountPaid, 0), 2) > 0
LIMIT 1;
