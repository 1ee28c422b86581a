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
