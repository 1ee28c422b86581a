-- The assessment items that a receipt paid are open again once the receipt
-- is reversed: 1 receipt number.
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL WHERE ReceiptNum = ?1 AND Status = 'P';
