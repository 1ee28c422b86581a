-- The lines of the receipts as the collection reports credit them: a line of
-- an assessment or a package (no item of its own) stands for the items the
-- receipt paid of it, each with its own revenue at its worth of the line
-- (vwReceiptShares: its own net amount, or its share of a package charged at
-- its package price), so that a pharmacy item of a laboratory's assessment
-- is credited to the pharmacy and the items always add up to their line.
-- A reversal of such a whole line (a cancellation) stands for the same
-- items negated; an adjustment of it for the items it gave back (those not
-- refunded before), negated.  A line of a charge slip stands for the slip's
-- items in the same way, each under its own revenue at its worth of the
-- line (vwSlipShares: a doctor's fee at what the save posted to its doctor,
-- under the fees' revenue, never the slip's department); a line that a
-- handback wrote of it stands for the same items, each at its share of what
-- the handback gave back (a refund of the slip names no item), as the fee
-- keeps its share of what its line still holds.  Other refund lines name
-- their item's revenue themselves.  Every other line stands as it is.
-- CommunicationID is the item's request (Null for a slip's item and for a
-- line standing as it is), SlipItemID the slip's item
-- (tbCashChargeSlipDetail); HandbackID the handback that wrote the line
-- (tbCashRefunds), Null for the receipt's own.
-- Each item is one row of its line's requests (tbCashCommunication) that
-- vwReceiptShares counts as a share of the line's original (o), at that
-- share's worth: plain tables joined to the line, so that a reader that
-- joins the view to the day's receipts (or writes a receipt number on its
-- side) reaches every table through an index; a view joined in place of
-- the requests would be built whole for every read.
CREATE VIEW vwReceiptLineItems AS
SELECT l.LineID, l.RefNum, l.ChargeSlip, l.TransactionType, l.Particulars, l.SourceID,
       CASE WHEN c.CommunicationID IS NOT NULL THEN c.RevenueID WHEN d.LineID IS NOT NULL THEN d.RevenueID
            ELSE l.RevenueID END AS RevenueID,
       CASE WHEN c.CommunicationID IS NOT NULL THEN c.ItemID WHEN d.LineID IS NOT NULL THEN d.ItemID
            ELSE l.ItemID END AS ItemID,
       CASE WHEN c.CommunicationID IS NOT NULL
            THEN (SELECT CASE WHEN l.TransactionType IN ('REVERSAL', 'ADJUSTMENT') THEN -s.NetAmount ELSE s.NetAmount END
                  FROM vwReceiptShares s
                  WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.CommunicationID = c.CommunicationID)
            WHEN d.LineID IS NULL THEN CAST(IFNULL(l.NetAmount, 0) AS REAL)
            WHEN l.LineID = o.LineID
            THEN (SELECT s.Worth FROM vwSlipShares s
                  WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.DetailID = d.LineID)
            WHEN IFNULL(o.NetAmount, 0) = 0 THEN 0.0
            ELSE (SELECT CASE WHEN NOT s.Last THEN round(IFNULL(l.NetAmount, 0) * s.Worth / o.NetAmount, 2)
                              ELSE IFNULL(l.NetAmount, 0)
                                   - IFNULL((SELECT sum(round(IFNULL(l.NetAmount, 0) * e.Worth / o.NetAmount, 2))
                                             FROM vwSlipShares e
                                             WHERE e.RefNum = l.RefNum AND e.LineID = o.LineID
                                               AND e.DetailID <> s.DetailID), 0) END
                  FROM vwSlipShares s
                  WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.DetailID = d.LineID) END
           AS NetAmount,
       c.CommunicationID, d.LineID AS SlipItemID, l.HandbackID
FROM tbCashChargeSlips l
LEFT JOIN tbCashChargeSlips o
    ON IFNULL(l.ItemID, '') = ''
   AND o.LineID = CASE
         WHEN EXISTS (SELECT 1 FROM vwOwnLines w WHERE w.LineID = l.LineID) THEN l.LineID
         WHEN l.TransactionType = 'ADJUSTMENT' THEN CAST(l.FromCharge AS INTEGER)
         WHEN l.TransactionType = 'REFUND'
              AND EXISTS (SELECT 1 FROM tbCashChargeSlipMaster x WHERE x.SlipNum = l.ChargeSlip)
         THEN CAST(l.FromCharge AS INTEGER)
         WHEN l.TransactionType = 'REVERSAL' THEN
              (SELECT r.LineID FROM vwOwnLines r
               WHERE r.RefNum = l.RefNum AND r.ChargeSlip = l.ChargeSlip AND IFNULL(r.ItemID, '') = ''
                 AND round(IFNULL(r.NetAmount, 0), 2) = round(-IFNULL(l.NetAmount, 0), 2)
               ORDER BY r.LineID LIMIT 1) END
LEFT JOIN tbCashCommunication c
    ON o.LineID IS NOT NULL AND c.RefNum = l.RefNum
   AND EXISTS (SELECT 1 FROM vwReceiptShares s
               WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.CommunicationID = c.CommunicationID)
   AND (l.TransactionType IS NOT 'ADJUSTMENT'
        OR NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                       WHERE r.RefNum = l.RefNum AND r.CommunicationID = c.CommunicationID))
LEFT JOIN tbCashChargeSlipDetail d
    ON o.LineID IS NOT NULL AND c.CommunicationID IS NULL AND d.SlipNum = o.ChargeSlip
   AND EXISTS (SELECT 1 FROM vwSlipShares s WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.DetailID = d.LineID);
