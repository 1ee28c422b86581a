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
-- Each item is one row of its line's requests (tbCashCommunication) that
-- vwReceiptShares counts as a share of the line's original (o), at that
-- share's worth: plain tables joined to the line, so that a reader that
-- joins the view to the day's receipts (or writes a receipt number on its
-- side) reaches every table through an index; a view joined in place of
-- the requests would be built whole for every read.
CREATE VIEW vwReceiptLineItems AS
SELECT l.LineID, l.RefNum, l.ChargeSlip, l.TransactionType, l.Particulars, l.SourceID,
       CASE WHEN c.CommunicationID IS NULL THEN l.RevenueID ELSE c.RevenueID END AS RevenueID,
       CASE WHEN c.CommunicationID IS NULL THEN l.ItemID ELSE c.ItemID END AS ItemID,
       CASE WHEN c.CommunicationID IS NULL THEN CAST(IFNULL(l.NetAmount, 0) AS REAL)
            ELSE (SELECT CASE WHEN l.TransactionType IN ('REVERSAL', 'ADJUSTMENT') THEN -s.NetAmount ELSE s.NetAmount END
                  FROM vwReceiptShares s
                  WHERE s.RefNum = l.RefNum AND s.LineID = o.LineID AND s.CommunicationID = c.CommunicationID) END
           AS NetAmount,
       c.CommunicationID, l.HandbackID
FROM tbCashChargeSlips l
LEFT JOIN tbCashChargeSlips o
    ON IFNULL(l.ItemID, '') = ''
   AND o.LineID = CASE
         WHEN EXISTS (SELECT 1 FROM vwOwnLines w WHERE w.LineID = l.LineID) THEN l.LineID
         WHEN l.TransactionType = 'ADJUSTMENT' THEN CAST(l.FromCharge AS INTEGER)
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
                       WHERE r.RefNum = l.RefNum AND r.CommunicationID = c.CommunicationID));
