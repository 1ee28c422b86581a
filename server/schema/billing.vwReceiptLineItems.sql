-- The lines of the receipts as the collection reports credit them: a line of
-- an assessment or a package (no item of its own) stands for the items the
-- receipt paid of it, each with its own revenue at its worth of the line
-- (vwReceiptShares: its own net amount, or its share of a package charged at
-- its package price), so that a pharmacy item of a laboratory's assessment
-- is credited to the pharmacy and the items always add up to their line.
-- A reversal of such a whole line (a cancellation) stands for the same
-- items negated; an adjustment of it for the items it gave back (those not
-- refunded before), negated.  Refund lines name their item's revenue
-- themselves.  Every other line stands as it is.  CommunicationID is the
-- item's request, Null for a line standing as it is; HandbackID the
-- handback that wrote the line (tbCashRefunds), Null for the receipt's own.
CREATE VIEW vwReceiptLineItems AS
SELECT l.LineID, l.RefNum, l.ChargeSlip, l.TransactionType, l.Particulars, l.SourceID,
       CASE WHEN s.CommunicationID IS NULL THEN l.RevenueID ELSE s.RevenueID END AS RevenueID,
       CASE WHEN s.CommunicationID IS NULL THEN l.ItemID ELSE s.ItemID END AS ItemID,
       CASE WHEN s.CommunicationID IS NULL THEN CAST(IFNULL(l.NetAmount, 0) AS REAL)
            WHEN l.TransactionType IN ('REVERSAL', 'ADJUSTMENT') THEN -s.NetAmount
            ELSE s.NetAmount END AS NetAmount,
       s.CommunicationID, l.HandbackID
FROM tbCashChargeSlips l
LEFT JOIN vwReceiptShares s
    ON s.RefNum = l.RefNum AND IFNULL(l.ItemID, '') = ''
   AND s.LineID = CASE
         WHEN IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND') THEN l.LineID
         WHEN l.TransactionType = 'ADJUSTMENT' THEN CAST(l.FromCharge AS INTEGER)
         WHEN l.TransactionType = 'REVERSAL' THEN
              (SELECT o.LineID FROM tbCashChargeSlips o
               WHERE o.RefNum = l.RefNum AND o.ChargeSlip = l.ChargeSlip AND IFNULL(o.ItemID, '') = ''
                 AND IFNULL(o.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
                 AND round(IFNULL(o.NetAmount, 0), 2) = round(-IFNULL(l.NetAmount, 0), 2)
               ORDER BY o.LineID LIMIT 1) END
   AND (l.TransactionType IS NOT 'ADJUSTMENT'
        OR NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                       WHERE r.RefNum = l.RefNum AND r.CommunicationID = s.CommunicationID));
