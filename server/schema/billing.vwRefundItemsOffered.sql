-- The items of the posted receipts as the refund window offers them: what
-- a receipt still holds, at what it holds (vwHeldItems).  A line that
-- names its item is one item (Code: the line's LineID); a line of an
-- assessment or a package names no item, and its items are the exams and
-- goods the receipt paid of that assessment, each with its own assessment
-- line, revenue, quantity and its worth of the line (Code: LineID "." the
-- request's CommunicationID).  A line whose items cannot be found is one
-- item.  AssessID is the item's key for the refund (spCash_RevokePaidItem):
-- its assessment line, or "L" and the receipt line for a line paid without
-- one.  An item given back in part (a credit memo) is offered at what is
-- left, without a discount.  An item whose money its line gave back before
-- its goods (Open 0: a line adjusted without its stock) is listed at no
-- money, as a candidate: only the goods still out of it are to come back,
-- and only the procedures can read them (vwGoodsOut, another database).
-- The item's name in the build file (another database too) is theirs to
-- add as well.
CREATE VIEW vwRefundItemsOffered AS
    SELECT h.RefNum,
           CASE WHEN h.CommunicationID IS NULL THEN (h.LineID || '')
                ELSE (h.LineID || '') || '.' || (h.CommunicationID || '') END AS Code,
           h.LineID AS LineOrder, IFNULL(h.CommunicationID, 0) AS ItemOrder, h.ChargeSlip, IFNULL(h.ItemID, '') AS ItemID,
           h.RevenueID, l.Particulars, a.Description AS ItemDescription,
           CASE WHEN NOT h.Open THEN 0.0 WHEN h.Held = h.NetAmount THEN h.Amount ELSE h.Held END AS Amount,
           CASE WHEN h.Open AND h.Held = h.NetAmount THEN h.Amount - h.NetAmount ELSE 0.0 END AS DiscountAmount,
           CASE WHEN h.Open THEN h.Held ELSE 0.0 END AS NetAmount, h.Open,
           coalesce(nullif(c.DiscountCode, ''), l.DiscountCode) AS DiscountCode, l.IDNum,
           coalesce(c.SourceID, l.SourceID) AS SourceID, l.RefNo, h.ItemKey AS AssessID,
           coalesce(h.Quantity, (SELECT t.Quantity FROM tbCashTrans t WHERE t.RefNum = l.RefNum AND t.ItemID = l.ItemID
                                  AND IFNULL(l.ItemID, '') <> '' LIMIT 1)) AS Quantity,
           coalesce(c.RequestDocID, (SELECT x.RequestDocID FROM tbCashCommunication x
                                     WHERE x.RefNum = l.RefNum AND x.ItemID = l.ItemID AND IFNULL(l.ItemID, '') <> ''
                                     LIMIT 1)) AS RequestDocID
    FROM vwHeldItems h
    JOIN tbCashChargeSlips l ON l.LineID = h.LineID
    LEFT JOIN tbCashCommunication c ON c.CommunicationID = h.CommunicationID
    LEFT JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER)
    WHERE h.Open OR h.Unrefunded;
