-- Scalar function, the slips' part of a rule of the books
-- (fn_LedgerSlipPaidOnce, which asks it only of a receipt with a line of a
-- slip on file that the slip does not name as paid by it): a standing
-- receipt's line of such a slip that still holds money, on a receipt not
-- paid whole by a payment letter P, D, O, L or V (1 the receipt).  What
-- breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT DISTINCT 'its slip ' || s.SlipNum || ' is marked '
             || CASE WHEN IFNULL(s.Status, '') = 'P' THEN 'paid by ' || IFNULL(NULLIF(s.RefNum, ''), 'no receipt')
                     ELSE 'unpaid' END AS Breach
      FROM vwHeldLines h
      JOIN tbCashChargeSlipMaster s ON s.SlipNum = h.ChargeSlip
      WHERE h.RefNum = ?1 AND h.Held > 0 AND IFNULL(h.ChargeSlip, '') <> ''
        AND (IFNULL(s.Status, '') <> 'P' OR IFNULL(s.RefNum, '') <> ?1)
        AND IFNULL((SELECT m.PrintType FROM tbCashORMaster m WHERE m.RefNum = ?1), '') NOT IN ('P', 'D', 'O', 'L', 'V'));
