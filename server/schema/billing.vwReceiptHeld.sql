-- What a receipt still holds: the one measure every reversal (the per-item
-- refund, the line adjustment, the credit memo, the application of a
-- temporary receipt) lists and is bounded by.

-- The items of the receipts' assessment and package lines (a line naming no
-- item of its own), each with what it is worth of its line: the requests of
-- the receipt (tbCashCommunication) whose assessment line belongs to the
-- line's assessment, in the order they were posted.  When the items' net
-- amounts add up to the line's, each is worth its own gross and net; when
-- they do not (a package charged at its package price), each is worth its
-- share of the line's gross and net amounts, in proportion to its own net
-- amount, in cents, the remainder on the last item, so that the items
-- always add up to their line.  The requests keep what the items were
-- charged at; their worth is read from here.
CREATE VIEW vwReceiptShares AS
SELECT RefNum, LineID, ChargeSlip, CommunicationID, AssessID, RevenueID, ItemID, SourceID, Quantity,
       CASE WHEN Weights = LineNet THEN ItemGross
            WHEN NOT Last THEN CASE WHEN Weights = 0 THEN 0 ELSE round(LineGross * Weight * 1.0 / Weights) END
            WHEN Weights = 0 THEN LineGross
            ELSE LineGross - IFNULL((SELECT sum(round(LineGross * round(IFNULL(o.NetAmount, 0) * 100) * 1.0 / Weights))
                                     FROM tbCashCommunication o
                                     JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER)
                                                             AND oa.RefNum = x.ChargeSlip
                                     WHERE o.RefNum = x.RefNum AND o.CommunicationID < x.CommunicationID), 0)
            END / 100.0 AS Amount,
       CASE WHEN Weights = LineNet THEN Weight
            WHEN NOT Last THEN CASE WHEN Weights = 0 THEN 0 ELSE round(LineNet * Weight * 1.0 / Weights) END
            WHEN Weights = 0 THEN LineNet
            ELSE LineNet - IFNULL((SELECT sum(round(LineNet * round(IFNULL(o.NetAmount, 0) * 100) * 1.0 / Weights))
                                   FROM tbCashCommunication o
                                   JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER)
                                                           AND oa.RefNum = x.ChargeSlip
                                   WHERE o.RefNum = x.RefNum AND o.CommunicationID < x.CommunicationID), 0)
            END / 100.0 AS NetAmount
FROM (
  SELECT l.RefNum, l.LineID, l.ChargeSlip, c.CommunicationID, c.AssessID, c.RevenueID, c.ItemID, c.SourceID,
         c.Quantity,
         round(IFNULL(l.NetAmount, 0) * 100) AS LineNet, round(IFNULL(l.Amount, 0) * 100) AS LineGross,
         round(IFNULL(c.NetAmount, 0) * 100) AS Weight, round(IFNULL(c.Amount, 0) * 100) AS ItemGross,
         IFNULL((SELECT sum(round(IFNULL(o.NetAmount, 0) * 100)) FROM tbCashCommunication o
                 JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = l.ChargeSlip
                 WHERE o.RefNum = l.RefNum), 0) AS Weights,
         NOT EXISTS (SELECT 1 FROM tbCashCommunication o
                     JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = l.ChargeSlip
                     WHERE o.RefNum = l.RefNum AND o.CommunicationID > c.CommunicationID) AS Last
  FROM tbCashChargeSlips l
  JOIN tbCashCommunication c ON c.RefNum = l.RefNum
  JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
  WHERE IFNULL(l.ItemID, '') = '' AND IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
) x;

-- What each line of a receipt still holds: its net amount less what was
-- given back of it (its refund and adjustment lines, which name it in
-- FromCharge, and the credit memos returning its item); nothing of a
-- receipt cancelled, of a temporary receipt applied to an official receipt
-- (its money is that receipt's tender) or of a cancelled card transaction.
-- Only the receipt's own lines, not the lines that reverse them.
CREATE VIEW vwHeldLines AS
SELECT RefNum, LineID, ChargeSlip, RevenueID, ItemID, TransactionType, Amount, DiscountAmount, NetAmount, GivenBack,
       Closed, CASE WHEN Closed THEN 0.0 ELSE max(round(IFNULL(NetAmount, 0) - GivenBack, 2), 0.0) END AS Held
FROM (
  SELECT l.RefNum, l.LineID, l.ChargeSlip, l.RevenueID, l.ItemID, l.TransactionType, l.Amount, l.DiscountAmount,
         l.NetAmount,
         -IFNULL((SELECT sum(IFNULL(r.NetAmount, 0)) FROM tbCashChargeSlips r
                  WHERE r.RefNum = l.RefNum AND r.FromCharge = ('' || l.LineID)
                    AND r.TransactionType IN ('REFUND', 'ADJUSTMENT')), 0)
         + CASE WHEN IFNULL(l.ItemID, '') = '' THEN 0
                ELSE IFNULL((SELECT sum(IFNULL(cm.Amount, 0)) FROM tbCashCreditMemo cm
                             WHERE cm.RefNum = l.RefNum AND cm.ItemID = l.ItemID AND IFNULL(cm.Status, '') <> 'C'), 0)
                END AS GivenBack,
         EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = l.RefNum AND IFNULL(m.Status, '') IN ('C', 'P'))
         OR EXISTS (SELECT 1 FROM tbCashCardMaster k WHERE k.RefNum = l.RefNum AND IFNULL(k.Status, '') = 'C')
             AS Closed
  FROM tbCashChargeSlips l
  WHERE IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
);

-- What each item of a receipt still holds, an item being what the per-item
-- refund gives back on its own: each item of an assessment or package line
-- (vwReceiptShares) at its worth, until it is refunded or its line
-- adjusted; every other line as one item holding what the line holds.
-- Open: not given back yet (an item worth nothing, a free test, is open
-- until it is refunded).  ItemKey names the item to the refund (the item list's AssessID): the
-- item's assessment line when it has one, else "L" and the receipt line.
-- A refund records its items first (spCash_RevokePaidItem); they count as
-- given back once their slip's refund lines are written
-- (spCash_DeductChargeSlips).
CREATE VIEW vwHeldItems AS
SELECT s.RefNum, s.LineID, s.CommunicationID, s.AssessID AS ItemKey, s.ChargeSlip, s.RevenueID, s.ItemID,
       s.SourceID, s.Quantity, s.Amount, s.NetAmount,
       CASE WHEN h.Held = 0
              OR EXISTS (SELECT 1 FROM tbCashRefundItems r
                         WHERE r.RefNum = s.RefNum AND r.CommunicationID = s.CommunicationID
                           AND r.ChargeSlip IS NOT NULL)
              OR EXISTS (SELECT 1 FROM tbCashChargeSlips a
                         WHERE a.RefNum = s.RefNum AND a.TransactionType = 'ADJUSTMENT'
                           AND a.FromCharge = ('' || s.LineID))
            THEN 0.0 ELSE s.NetAmount END AS Held,
       NOT h.Closed
       AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                       WHERE r.RefNum = s.RefNum AND r.CommunicationID = s.CommunicationID)
       AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips a
                       WHERE a.RefNum = s.RefNum AND a.TransactionType = 'ADJUSTMENT' AND a.FromCharge = ('' || s.LineID))
           AS Open
FROM vwReceiptShares s
JOIN vwHeldLines h ON h.RefNum = s.RefNum AND h.LineID = s.LineID
UNION ALL
SELECT h.RefNum, h.LineID, NULL,
       coalesce(nullif((SELECT c.AssessID FROM tbCashCommunication c
                        WHERE c.RefNum = h.RefNum AND c.ItemID = h.ItemID AND IFNULL(h.ItemID, '') <> '' LIMIT 1), ''),
                'L' || h.LineID),
       h.ChargeSlip, coalesce(nullif(h.RevenueID, ''), h.TransactionType), h.ItemID, NULL,
       (SELECT c.Quantity FROM tbCashCommunication c
        WHERE c.RefNum = h.RefNum AND c.ItemID = h.ItemID AND IFNULL(h.ItemID, '') <> '' LIMIT 1),
       h.Amount, h.NetAmount, h.Held,
       h.Held > 0
       OR (NOT h.Closed AND round(IFNULL(h.NetAmount, 0), 2) = 0
           AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                           WHERE r.RefNum = h.RefNum AND r.LineID = h.LineID)
           AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips a
                           WHERE a.RefNum = h.RefNum AND a.TransactionType = 'ADJUSTMENT'
                             AND a.FromCharge = ('' || h.LineID)))
FROM vwHeldLines h
WHERE NOT EXISTS (SELECT 1 FROM vwReceiptShares s WHERE s.RefNum = h.RefNum AND s.LineID = h.LineID);

-- The items a refund has recorded (spCash_RevokePaidItem) and whose slip's
-- refund lines are still to be written, with what each holds and what the
-- items recorded before it on the same slip hold.
CREATE VIEW vwRefundItemsPending AS
SELECT r.RefundItemID, r.RefNum, h.ChargeSlip, h.LineID, h.CommunicationID, h.RevenueID, h.ItemID, h.SourceID,
       h.Amount, h.NetAmount, h.Held,
       IFNULL((SELECT sum(b.Held) FROM tbCashRefundItems p
               JOIN vwHeldItems b ON b.RefNum = p.RefNum AND b.LineID = p.LineID AND b.CommunicationID IS p.CommunicationID
               WHERE p.RefNum = r.RefNum AND p.ChargeSlip IS NULL AND b.ChargeSlip = h.ChargeSlip
                 AND p.RefundItemID < r.RefundItemID), 0) AS HeldBefore
FROM tbCashRefundItems r
JOIN vwHeldItems h ON h.RefNum = r.RefNum AND h.LineID = r.LineID AND h.CommunicationID IS r.CommunicationID
WHERE r.ChargeSlip IS NULL;
