-- The items a refund has recorded (spCash_RevokePaidItem) and whose slip's
-- refund lines are still to be written, with what each holds.  The receipt
-- number is the held item's, so that a read of one receipt's items
-- (WHERE RefNum = ?) reaches vwHeldItems as a constant and builds that
-- receipt's items alone; what the items recorded before an item hold is
-- the reader's to add up, over the rows it has read (by RefundItemID).
CREATE VIEW vwRefundItemsPending AS
SELECT r.RefundItemID, h.RefNum, h.ChargeSlip, h.LineID, h.CommunicationID, h.RevenueID, h.ItemID, h.SourceID,
       h.Amount, h.NetAmount, h.Held
FROM vwHeldItems h
JOIN tbCashRefundItems r ON r.RefNum = h.RefNum AND r.LineID = h.LineID AND r.CommunicationID IS h.CommunicationID
WHERE r.ChargeSlip IS NULL;
