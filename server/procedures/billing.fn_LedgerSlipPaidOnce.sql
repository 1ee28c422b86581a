-- Scalar function, a rule of the books (spCash_LedgerCheck): a charge slip
-- is paid by one standing receipt, the one its slip names (1 the receipt):
-- a standing receipt's line of a slip on file that still holds money has
-- the slip marked paid by this receipt.  (A receipt given back whole by a
-- Correction leaves its slips paid, as it should.)  A deposit, a partial
-- payment, a bill's or a company's payment (payment letters P, D, O, L, V)
-- pays its rows whole without marking the slips they name, so it is not
-- asked.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT DISTINCT 'its slip ' || s.SlipNum || ' is marked '
             || CASE WHEN IFNULL(s.Status, '') = 'P' THEN 'paid by ' || IFNULL(NULLIF(s.RefNum, ''), 'no receipt')
                     ELSE 'unpaid' END AS Breach
      FROM vwHeldLines h
      JOIN tbCashChargeSlipMaster s ON s.SlipNum = h.ChargeSlip
      WHERE h.RefNum = ?1 AND h.Held > 0 AND IFNULL(h.ChargeSlip, '') <> ''
        AND (IFNULL(s.Status, '') <> 'P' OR IFNULL(s.RefNum, '') <> ?1)
        AND IFNULL((SELECT m.PrintType FROM tbCashORMaster m WHERE m.RefNum = ?1), '') NOT IN ('P', 'D', 'O', 'L', 'V'));
