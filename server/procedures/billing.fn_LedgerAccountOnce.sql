-- Scalar function, a rule of the books (spCash_LedgerCheck): the patient's
-- account holds a receipt's payment once while it stands and none once it
-- is given back (1 the receipt).  Read as the handbacks write it
-- (spCash_GiveBackAccount): a slip of a receipt cancelled or adjusted whole
-- (the slip or assessment no longer paid by it: a correction keeps its
-- slips paid, and their account lines with them), or a slip of a standing
-- receipt given back until it holds nothing on it (fn_SlipLeft), leaves the
-- account lines of that slip under the receipt's number at nothing, so
-- that a slip paid again is credited on the account by its new receipt
-- alone.  Compared as net
-- amounts per patient and slip, so that a payment taken back by reversing
-- lines or by a credit-back line of another code reads as taken back.
-- Only a receipt given back in some way can break it: cancelled or posted
-- (Status C or P, which close its lines), a card transaction cancelled, or
-- a line of it given back by a handback line or a credit memo.  That is
-- asked first, by the receipt's key, and only then are the account's lines
-- summed per slip (fn_LedgerAccountSlips: a sorter and two scratch tables
-- each run, and what each line holds), which most receipts a posting checks
-- are spared, their views not even prepared on a posting's connection of
-- its own.  What breaks it, or Null.
SELECT CASE WHEN IFNULL((SELECT m.Status FROM tbCashORMaster m WHERE m.RefNum = ?1), '') IN ('C', 'P')
              OR EXISTS (SELECT 1 FROM tbCashCardMaster k WHERE k.RefNum = ?1 AND IFNULL(k.Status, '') = 'C')
              OR EXISTS (SELECT 1 FROM vwHandbackLines r WHERE r.RefNum = ?1)
              OR EXISTS (SELECT 1 FROM tbCashCreditMemo cm WHERE cm.RefNum = ?1 AND IFNULL(cm.Status, '') <> 'C')
THEN tsql_udf('billing', 'fn_LedgerAccountSlips', ?1)
END;
