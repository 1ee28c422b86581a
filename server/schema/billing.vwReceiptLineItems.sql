-- The lines of the receipts as the collection reports credit them: a line of
-- an assessment or a package (no revenue and no item of its own) stands for
-- the items the receipt paid of it, each with its own revenue and net amount,
-- so that a pharmacy item of a laboratory's assessment is credited to the
-- pharmacy; a reversal of such a line stands for the same items negated.  The
-- items are those requests of the receipt (tbCashCommunication) whose
-- assessment line belongs to the line's assessment; a line is split only
-- when its items add up to its net amount (or to its negation), so that the
-- totals never move.  Every other line stands as it is.  CommunicationID is
-- the item's request, Null for a line standing as it is; HandbackID the
-- handback that wrote the line (tbCashRefunds), Null for the receipt's own.
CREATE VIEW vwReceiptLineItems AS
SELECT l.LineID, l.RefNum, l.ChargeSlip, l.TransactionType, l.Particulars, l.SourceID,
       CASE WHEN c.CommunicationID IS NULL THEN l.RevenueID ELSE c.RevenueID END AS RevenueID,
       CASE WHEN c.CommunicationID IS NULL THEN l.ItemID ELSE c.ItemID END AS ItemID,
       CASE WHEN c.CommunicationID IS NULL THEN CAST(IFNULL(l.NetAmount, 0) AS REAL)
            WHEN l.NetAmount < 0 THEN -CAST(IFNULL(c.NetAmount, 0) AS REAL)
            ELSE CAST(IFNULL(c.NetAmount, 0) AS REAL) END AS NetAmount,
       c.CommunicationID, l.HandbackID
FROM tbCashChargeSlips l
LEFT JOIN tbCashCommunication c
    ON IFNULL(l.RevenueID, '') = '' AND IFNULL(l.ItemID, '') = '' AND c.RefNum = l.RefNum
   AND EXISTS (SELECT 1 FROM tbCashAssessment a WHERE a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip)
   AND round(abs(IFNULL(l.NetAmount, 0)), 2)
       = (SELECT round(sum(IFNULL(i.NetAmount, 0)), 2)
          FROM tbCashCommunication i
          JOIN tbCashAssessment ia ON ia.LineID = CAST(i.AssessID AS INTEGER) AND ia.RefNum = l.ChargeSlip
          WHERE i.RefNum = l.RefNum);
