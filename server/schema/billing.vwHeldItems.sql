-- What each item of a receipt still holds, an item being what the per-item
-- refund gives back on its own: each item of an assessment or package line
-- (vwReceiptShares) at its worth, until it is refunded or its line
-- adjusted; every other line as one item holding what the line holds.
-- Open: not given back yet (an item worth nothing, a free test, is open
-- until it is refunded).  ItemKey names the item to the refund (the item list's AssessID): the
-- item's assessment line when it has one, else "L" and the receipt line.
-- A refund records its items first (spCash_RevokePaidItem); they count as
-- given back once their slip's refund lines are written
-- (spCash_DeductChargeSlips).  Unrefunded: an item naming an item code, of
-- a receipt that stands, that no refund has recorded: whatever of its goods
-- its line's sale rows still have out (vwGoodsOut, another database's, which
-- only a procedure can read) the refund still brings back, without money
-- when the item is no longer Open (its line given back before its goods).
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
           AS Open,
       NOT h.Closed AND IFNULL(s.ItemID, '') <> ''
       AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                       WHERE r.RefNum = s.RefNum AND r.CommunicationID = s.CommunicationID)
           AS Unrefunded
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
                             AND a.FromCharge = ('' || h.LineID))),
       NOT h.Closed AND IFNULL(h.ItemID, '') <> ''
       AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r WHERE r.RefNum = h.RefNum AND r.LineID = h.LineID)
FROM vwHeldLines h
WHERE NOT EXISTS (SELECT 1 FROM vwReceiptShares s WHERE s.RefNum = h.RefNum AND s.LineID = h.LineID);
