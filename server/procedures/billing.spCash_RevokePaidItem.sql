-- The assessment item a refunded line paid is open again: 1 the item's
-- identifier (its LineID; empty for a line paid without an assessment),
-- 2 receipt number.  An item the receipt no longer holds paid (refunded
-- already) is refused, so that no item is refunded twice.  The item's
-- requests to its department are marked withdrawn.  An item of an
-- assessment or package line (a line naming no item of its own) is kept
-- as refunded, for its slip's refund to be written under the item's own
-- revenue (spCash_DeductChargeSlips).
SELECT raise_error(50030, 'Receipt ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
SELECT raise_error(50031, 'Item ' || ?1 || ' of ' || ?2 || ' is already refunded.')
    WHERE IFNULL(?1, '') <> ''
      AND NOT EXISTS (SELECT 1 FROM tbCashAssessment
                      WHERE LineID = CAST(?1 AS INTEGER) AND ReceiptNum = ?2 AND Status = 'P');
INSERT INTO tbCashRefundItems (RefNum, AssessID, CommunicationID, RefundDate)
SELECT ?2, ?1, c.CommunicationID, tsql_getdate()
    FROM tbCashCommunication c
    JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER)
    WHERE IFNULL(?1, '') <> '' AND c.RefNum = ?2 AND c.AssessID = ?1
      AND a.LineID = CAST(?1 AS INTEGER) AND a.ReceiptNum = ?2 AND a.Status = 'P'
      AND EXISTS (SELECT 1 FROM tbCashChargeSlips l
                  WHERE l.RefNum = ?2 AND l.ChargeSlip = a.RefNum AND IFNULL(l.ItemID, '') = ''
                    AND IFNULL(l.RevenueID, '') = ''
                    AND IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'))
    ORDER BY c.CommunicationID LIMIT 1;
UPDATE tbCashCommunication SET Withdrawn = tsql_getdate()
    WHERE IFNULL(?1, '') <> '' AND RefNum = ?2 AND AssessID = ?1 AND Withdrawn IS NULL;
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL
    WHERE LineID = CAST(?1 AS INTEGER) AND ReceiptNum = ?2 AND Status = 'P';
