-- The assessment item a refunded line paid is open again: 1 the item's
-- identifier (its LineID; empty for a line paid without an assessment),
-- 2 receipt number.  An item the receipt no longer holds paid (refunded
-- already) is refused, so that no item is refunded twice.
SELECT raise_error(50030, 'Receipt ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
SELECT raise_error(50031, 'Item ' || ?1 || ' of ' || ?2 || ' is already refunded.')
    WHERE IFNULL(?1, '') <> ''
      AND NOT EXISTS (SELECT 1 FROM tbCashAssessment
                      WHERE LineID = CAST(?1 AS INTEGER) AND ReceiptNum = ?2 AND Status = 'P');
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL
    WHERE LineID = CAST(?1 AS INTEGER) AND ReceiptNum = ?2 AND Status = 'P';
