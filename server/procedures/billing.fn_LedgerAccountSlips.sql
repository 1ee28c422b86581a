-- Scalar function, the account's part of a rule of the books
-- (fn_LedgerAccountOnce, which asks it only of a receipt given back in some
-- way): the patient's account holds a slip of the receipt (1 the receipt)
-- at nothing once the receipt is given back whole, or once the slip is
-- given back until the receipt holds nothing on it (fn_SlipLeft); summed as
-- net amounts per patient and slip.  What breaks it, or Null.
WITH account AS (
    SELECT IDNum, IFNULL(ChargeSlip, '') AS Slip, round(total(Amount), 2) AS Net
    FROM (SELECT a.IDNum, a.ChargeSlip, a.Amount FROM tbBillOpDailyOut a WHERE a.RefNum = ?1
          UNION ALL
          SELECT b.IDNum, b.ChargeSlip, b.Amount FROM tbBillDailyBill b WHERE b.RefNum = ?1)
    GROUP BY IDNum, IFNULL(ChargeSlip, '')
    HAVING round(total(Amount), 2) <> 0),
receipt AS (
    SELECT IFNULL((SELECT Status FROM tbCashORMaster WHERE RefNum = ?1), '') AS Status)
SELECT group_concat(Breach, ', ')
FROM (SELECT DISTINCT 'the account of ' || a.IDNum || ' still holds ' || printf('%.2f', a.Net)
             || CASE WHEN a.Slip <> '' THEN ' for slip ' || a.Slip ELSE '' END
             || CASE WHEN r.Status = 'C' THEN ' of it, given back whole' ELSE ' of it, the slip given back' END
             AS Breach
      FROM account a, receipt r
      WHERE (r.Status = 'C' AND a.Slip <> ''
             AND (EXISTS (SELECT 1 FROM tbCashChargeSlipMaster s WHERE s.SlipNum = a.Slip)
                  OR EXISTS (SELECT 1 FROM tbCashAssessment s WHERE s.RefNum = a.Slip))
             AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlipMaster s
                             WHERE s.SlipNum = a.Slip AND s.RefNum = ?1 AND s.Status = 'P')
             AND NOT EXISTS (SELECT 1 FROM tbCashAssessment s
                             WHERE s.RefNum = a.Slip AND s.ReceiptNum = ?1 AND s.Status = 'P'))
         OR (r.Status <> 'C' AND a.Slip <> ''
             AND EXISTS (SELECT 1 FROM vwHeldLines h
                         WHERE h.RefNum = ?1 AND h.ChargeSlip = a.Slip AND (h.Closed OR round(h.GivenBack, 2) > 0))
             AND tsql_udf('billing', 'fn_SlipLeft', ?1, a.Slip) = 0));
