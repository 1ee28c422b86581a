-- The items of the receipts' assessment and package lines (a line naming no
-- item of its own), each with what it is worth of its line: the requests of
-- the receipt (tbCashCommunication) whose assessment line belongs to the
-- line's assessment, in the order they were posted.  The requests keep
-- what the items were charged at; their worth is read from here, by every
-- reader alike (the per-item refund's offer, the fees owed to doctors and
-- their vouchers, the collection reports).
-- The line's discounts are shared by one rule (vwSlipShares follows it for
-- a charge slip's items), so that each item is worth between 0 and its own
-- amount, a doctor's fee it carries is never owed above its price, and the
-- items always add up to their line:
--   an item's own net is its amount less its own discount (a senior
--   citizen's, a class's), kept between 0 and its amount;
--   a line that kept less than its items' own nets (a total discount typed
--   above theirs) takes the rest off every item in proportion to its own
--   net;
--   a line that kept more (a total discount typed below theirs) gives the
--   difference back to the items in proportion to their own discounts, so
--   that an item without a discount of its own (a doctor's fee) stays at
--   its price;
--   a package charged at its package price (its items' amounts do not add
--   up to the line's, nor their own nets to its net), and a line raised
--   above its items by a discount below zero, share the line's gross and
--   net amounts among their items in proportion to their own nets (their
--   amounts where all are 0).
-- Money in cents, each share the difference of two rounded running sums,
-- so the shares add up exactly and none strays past its bounds; a line
-- whose net is below 0 is taken as 0.
-- Each item's sums over its line's requests (what they own, their gross,
-- the running sums up to it, whether it is the last) come from one pass
-- over the receipt's requests per column: as columns of a derived table
-- merged into the readers, each sum was a subquery of its own, copied into
-- every expression reading it, and a report read the receipt's requests
-- a dozen times for each item.
CREATE VIEW vwReceiptShares AS
SELECT l.RefNum, l.LineID, l.ChargeSlip, c.CommunicationID, c.AssessID, c.RevenueID, c.ItemID, c.SourceID,
       c.Quantity,
       (SELECT CASE WHEN (Grosses = LineGross AND Kept <= LineGross) OR Owns = Kept THEN ItemGross
                    WHEN Spread = 0 THEN CASE WHEN Last THEN LineGross ELSE 0 END
                    ELSE round(LineGross * Running * 1.0 / Spread) - round(LineGross * (Running - Share) * 1.0 / Spread)
                    END / 100.0
        FROM (SELECT *, CASE WHEN Owns > 0 THEN Own ELSE ItemGross END AS Share,
                     CASE WHEN Owns > 0 THEN RunningOwn ELSE RunningGross END AS Running,
                     CASE WHEN Owns > 0 THEN Owns ELSE Grosses END AS Spread
              FROM (SELECT max(round(IFNULL(l.NetAmount, 0) * 100), 0) AS Kept,
                           round(IFNULL(l.Amount, 0) * 100) AS LineGross,
                           max(min(round(IFNULL(c.NetAmount, 0) * 100), round(IFNULL(c.Amount, 0) * 100)), 0) AS Own,
                           round(IFNULL(c.Amount, 0) * 100) AS ItemGross,
                           sum(max(min(round(IFNULL(o.NetAmount, 0) * 100), round(IFNULL(o.Amount, 0) * 100)), 0))
                               AS Owns,
                           sum(round(IFNULL(o.Amount, 0) * 100)) AS Grosses,
                           sum(CASE WHEN o.CommunicationID <= c.CommunicationID
                                    THEN max(min(round(IFNULL(o.NetAmount, 0) * 100),
                                                 round(IFNULL(o.Amount, 0) * 100)), 0) END) AS RunningOwn,
                           sum(CASE WHEN o.CommunicationID <= c.CommunicationID
                                    THEN round(IFNULL(o.Amount, 0) * 100) END) AS RunningGross,
                           NOT max(o.CommunicationID > c.CommunicationID) AS Last
                    FROM tbCashCommunication o
                    JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = l.ChargeSlip
                    WHERE o.RefNum = l.RefNum)))
           AS Amount,
       (SELECT CASE WHEN (Grosses = LineGross AND Kept <= LineGross) OR Owns = Kept THEN
                        CASE WHEN Kept <= Owns THEN
                                 CASE WHEN Owns = 0 THEN 0
                                      ELSE round(Kept * RunningOwn * 1.0 / Owns)
                                           - round(Kept * (RunningOwn - Own) * 1.0 / Owns) END
                             ELSE Own + round((Kept - Owns) * (RunningGross - RunningOwn) * 1.0 / (Grosses - Owns))
                                  - round((Kept - Owns) * (RunningGross - ItemGross - RunningOwn + Own) * 1.0
                                          / (Grosses - Owns)) END
                    WHEN Spread = 0 THEN CASE WHEN Last THEN Kept ELSE 0 END
                    ELSE round(Kept * Running * 1.0 / Spread) - round(Kept * (Running - Share) * 1.0 / Spread)
                    END / 100.0
        FROM (SELECT *, CASE WHEN Owns > 0 THEN Own ELSE ItemGross END AS Share,
                     CASE WHEN Owns > 0 THEN RunningOwn ELSE RunningGross END AS Running,
                     CASE WHEN Owns > 0 THEN Owns ELSE Grosses END AS Spread
              FROM (SELECT max(round(IFNULL(l.NetAmount, 0) * 100), 0) AS Kept,
                           round(IFNULL(l.Amount, 0) * 100) AS LineGross,
                           max(min(round(IFNULL(c.NetAmount, 0) * 100), round(IFNULL(c.Amount, 0) * 100)), 0) AS Own,
                           round(IFNULL(c.Amount, 0) * 100) AS ItemGross,
                           sum(max(min(round(IFNULL(o.NetAmount, 0) * 100), round(IFNULL(o.Amount, 0) * 100)), 0))
                               AS Owns,
                           sum(round(IFNULL(o.Amount, 0) * 100)) AS Grosses,
                           sum(CASE WHEN o.CommunicationID <= c.CommunicationID
                                    THEN max(min(round(IFNULL(o.NetAmount, 0) * 100),
                                                 round(IFNULL(o.Amount, 0) * 100)), 0) END) AS RunningOwn,
                           sum(CASE WHEN o.CommunicationID <= c.CommunicationID
                                    THEN round(IFNULL(o.Amount, 0) * 100) END) AS RunningGross,
                           NOT max(o.CommunicationID > c.CommunicationID) AS Last
                    FROM tbCashCommunication o
                    JOIN tbCashAssessment oa ON oa.LineID = CAST(o.AssessID AS INTEGER) AND oa.RefNum = l.ChargeSlip
                    WHERE o.RefNum = l.RefNum)))
           AS NetAmount
FROM vwOwnLines l
JOIN tbCashCommunication c ON c.RefNum = l.RefNum
JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
WHERE IFNULL(l.ItemID, '') = '';
