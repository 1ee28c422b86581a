-- Marks one assessment item paid by a receipt.  Values: 1 the item's
-- identifier (its LineID), 2 receipt number.  An item that another receipt
-- has already paid is refused, so that it cannot be collected twice.
SELECT raise_error(50004, 'Assessment item ' || ?1 || ' is already paid.')
    WHERE EXISTS (SELECT 1 FROM billing.tbCashAssessment WHERE LineID = CAST(?1 AS INTEGER) AND Status = 'P');
UPDATE billing.tbCashAssessment SET Status = 'P', ReceiptNum = ?2 WHERE LineID = CAST(?1 AS INTEGER);
