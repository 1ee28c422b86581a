-- Scalar function, a rule of the books (spCash_LedgerCheck): a doctor's fee
-- is owed at most its item's share of the receipt line that paid it (1 the
-- receipt): the fees a line carries add up to no more than the line was
-- paid.  A fee owed by its item's share (vwFeeReceiptLines) is that share;
-- a fee on a slip whose items are not on file has no share to read and is
-- held to the whole line.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'the fees ' || printf('%.2f', Fees) || ' of its line ' || LineID || ' are more than it was paid '
             || printf('%.2f', Paid) AS Breach
      FROM (SELECT f.LineID, round(sum(IFNULL(f.Amount, 0)), 2) AS Fees,
                   round(IFNULL((SELECT l.NetAmount FROM tbCashChargeSlips l WHERE l.LineID = f.LineID), 0), 2)
                       AS Paid
            FROM vwFeeReceiptLines f
            WHERE f.RefNum = ?1 AND f.LineID IS NOT NULL AND f.CommunicationID IS NULL
            GROUP BY f.LineID)
      WHERE Fees > Paid + 0.005);
