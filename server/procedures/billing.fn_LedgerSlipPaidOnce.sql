-- Scalar function, a rule of the books (spCash_LedgerCheck): a charge slip
-- is paid by one standing receipt, the one its slip names (1 the receipt):
-- a standing receipt's line of a slip on file that still holds money has
-- the slip marked paid by this receipt, and a receipt given back whole or
-- posted leaves no slip marked paid by it.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT DISTINCT 'its slip ' || s.SlipNum || ' is marked '
             || CASE WHEN IFNULL(s.Status, '') = 'P' THEN 'paid by ' || IFNULL(NULLIF(s.RefNum, ''), 'no receipt')
                     ELSE 'unpaid' END AS Breach
      FROM vwHeldLines h
      JOIN tbCashChargeSlipMaster s ON s.SlipNum = h.ChargeSlip
      WHERE h.RefNum = ?1 AND h.Held > 0 AND IFNULL(h.ChargeSlip, '') <> ''
        AND (IFNULL(s.Status, '') <> 'P' OR IFNULL(s.RefNum, '') <> ?1)
      UNION ALL
      SELECT 'its slip ' || s.SlipNum || ' is still marked paid by it'
      FROM tbCashChargeSlipMaster s
      WHERE s.RefNum = ?1 AND IFNULL(s.Status, '') = 'P'
        AND EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = 'C'));
