-- Scalar function, a rule of the books (spCash_LedgerCheck): the discharge
-- notice agrees with the account (1 the receipt): once a receipt is given
-- back whole, its patient's notice is paid only if a receipt of the patient
-- taken on the day the notice was paid still stands, so that the nurse
-- station does not send home as paid a patient whose payment was given
-- back.  A payment of the same patient another day, or another receipt of
-- the same day, keeps the notice paid; the notice names no receipt, so the
-- day is what ties it to its payment.  The day's receipts are read by their
-- date, whatever the size of the history.  What breaks it, or Null.
SELECT 'the discharge notice of ' || n.IDNum || ' is still paid ' || printf('%.2f', n.AmountPaid)
       || ', by no receipt of ' || substr(n.PaidDate, 1, 10) || ' that stands'
FROM tbCashORMaster m
JOIN station.tbNurseDischargeNotice n ON n.IDNum = m.IDNum
WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = 'C' AND IFNULL(m.IDNum, '') <> ''
  AND n.PaidDate IS NOT NULL AND substr(n.PaidDate, 1, 10) >= substr(m.CutOffDate, 1, 10)
  AND round(IFNULL(n.AmountPaid, 0), 2) > 0
  AND NOT EXISTS (SELECT 1 FROM tbCashORMaster o
                  WHERE o.CutOffDate >= substr(n.PaidDate, 1, 10)
                    AND o.CutOffDate < substr(tsql_dateadd('day', 1, substr(n.PaidDate, 1, 10)), 1, 10)
                    AND o.IDNum = m.IDNum AND IFNULL(o.Status, '') = '' AND o.RefNum <> m.RefNum)
LIMIT 1;
