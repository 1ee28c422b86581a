-- What each line of a receipt still holds: its net amount less what was
-- given back of it (its refund and adjustment lines, which name it in
-- FromCharge, and the credit memos returning its item from it: a memo
-- kept without its line counts against the item's first line); nothing of a
-- receipt cancelled, of a temporary receipt applied to an official receipt
-- (its money is that receipt's tender) or of a cancelled card transaction.
-- Only the receipt's own lines (vwOwnLines), not the lines that reverse them.
-- HeldOpen: what the line holds were its document not closed, which the
-- reversal of a document that is being closed gives back.
CREATE VIEW vwHeldLines AS
SELECT RefNum, LineID, ChargeSlip, RevenueID, ItemID, TransactionType, Amount, DiscountAmount, NetAmount, GivenBack,
       Closed, CASE WHEN Closed THEN 0.0 ELSE HeldOpen END AS Held, HeldOpen
FROM (SELECT *, max(round(IFNULL(NetAmount, 0) - GivenBack, 2), 0.0) AS HeldOpen FROM (
  SELECT l.RefNum, l.LineID, l.ChargeSlip, l.RevenueID, l.ItemID, l.TransactionType, l.Amount, l.DiscountAmount,
         l.NetAmount,
         -IFNULL((SELECT sum(IFNULL(r.NetAmount, 0)) FROM vwHandbackLines r
                  WHERE r.RefNum = l.RefNum AND r.FromCharge = ('' || l.LineID)), 0)
         + CASE WHEN IFNULL(l.ItemID, '') = '' THEN 0
                ELSE IFNULL((SELECT sum(IFNULL(cm.Amount, 0)) FROM tbCashCreditMemo cm
                             WHERE cm.RefNum = l.RefNum AND cm.ItemID = l.ItemID AND IFNULL(cm.Status, '') <> 'C'
                               AND coalesce(cm.ReceiptLine,
                                            (SELECT min(o.LineID) FROM vwOwnLines o
                                             WHERE o.RefNum = l.RefNum AND o.ItemID = l.ItemID)) = l.LineID), 0)
                END AS GivenBack,
         EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = l.RefNum AND IFNULL(m.Status, '') IN ('C', 'P'))
         OR EXISTS (SELECT 1 FROM tbCashCardMaster k WHERE k.RefNum = l.RefNum AND IFNULL(k.Status, '') = 'C')
             AS Closed
  FROM vwOwnLines l
));
