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
  FROM vwOwnLines l
  JOIN tbCashCommunication c ON c.RefNum = l.RefNum
  JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
  WHERE IFNULL(l.ItemID, '') = ''
) x;
