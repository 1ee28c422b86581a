-- Scalar function, a rule of the books (spCash_LedgerCheck): a charge slip
-- is paid by one standing receipt, the one its slip names (1 the receipt):
-- a standing receipt's line of a slip on file that still holds money has
-- the slip marked paid by this receipt.  (A receipt given back whole by a
-- Correction leaves its slips paid, as it should.)  A deposit, a partial
-- payment, a bill's or a company's payment (payment letters P, D, O, L, V)
-- pays its rows whole without marking the slips they name, so it is not
-- asked.  A receipt that breaks it has a line of a slip on file that the
-- slip does not name as paid by it: that is asked first, of the receipt's
-- own lines and the slips' key, and only then what each such line holds
-- (fn_LedgerSlipsMarked: its slips kept apart in a scratch table each run,
-- another for the payment letters), which most receipts are spared.  What
-- breaks it, or Null.
SELECT CASE WHEN EXISTS (SELECT 1 FROM vwOwnLines l JOIN tbCashChargeSlipMaster s ON s.SlipNum = l.ChargeSlip
                        WHERE l.RefNum = ?1 AND IFNULL(l.ChargeSlip, '') <> ''
                          AND (IFNULL(s.Status, '') <> 'P' OR IFNULL(s.RefNum, '') <> ?1))
THEN tsql_udf('billing', 'fn_LedgerSlipsMarked', ?1)
END;
