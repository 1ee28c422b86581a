-- Scalar function, a rule of the books (spCash_LedgerCheck): the patient's
-- account holds a receipt's payment of a slip once while the receipt
-- stands and none once it is given back whole (1 the receipt).  Compared
-- as net amounts per slip and patient, so that a payment taken back by a
-- reversing line or by its line's removal reads alike: the account's
-- payment lines (kind C) of the receipt, of in-patients and of others, net
-- to at most what the receipt's own lines of that slip were charged, and
-- to nothing for a receipt cancelled.  What breaks it, or Null.
WITH account AS (
    SELECT IDNum, IFNULL(ChargeSlip, '') AS Slip, round(sum(IFNULL(Amount, 0)), 2) AS Net
    FROM (SELECT a.IDNum, a.ChargeSlip, a.Amount FROM tbBillOpDailyOut a WHERE a.RefNum = ?1 AND a.LineKind = 'C'
          UNION ALL
          SELECT b.IDNum, b.ChargeSlip, b.Amount FROM tbBillDailyBill b WHERE b.RefNum = ?1 AND b.LineKind = 'C')
    GROUP BY IDNum, IFNULL(ChargeSlip, '')),
receipt AS (
    SELECT IFNULL((SELECT Status FROM tbCashORMaster WHERE RefNum = ?1), '') AS Status)
SELECT group_concat(Breach, ', ')
FROM (SELECT 'the account of ' || a.IDNum || ' holds ' || printf('%.2f', a.Net)
             || CASE WHEN a.Slip <> '' THEN ' for slip ' || a.Slip ELSE '' END
             || CASE WHEN r.Status = 'C' THEN ' of it given back whole' ELSE ' of it, more than it paid' END AS Breach
      FROM account a, receipt r
      WHERE (r.Status = 'C' AND abs(a.Net) > 0.005)
         OR (r.Status <> 'C'
             AND a.Net > round(IFNULL((SELECT sum(IFNULL(l.Amount, 0)) FROM vwOwnLines l
                                       WHERE l.RefNum = ?1 AND IFNULL(l.ChargeSlip, '') = a.Slip), 0), 2) + 0.005));
