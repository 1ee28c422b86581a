-- A credit memo keeps the receipt's line its item came back from, so that
-- it lowers that line only (tbCashCreditMemo.ReceiptLine).  Memos stored
-- before counted against their item's first line of the receipt: they are
-- given that line, so that they lower what they lowered before.
ALTER TABLE billing.tbCashCreditMemo ADD COLUMN ReceiptLine integer;
UPDATE billing.tbCashCreditMemo
   SET ReceiptLine = (SELECT min(l.LineID) FROM billing.tbCashChargeSlips l
                      WHERE l.RefNum = billing.tbCashCreditMemo.RefNum AND l.ItemID = billing.tbCashCreditMemo.ItemID
                        AND IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'))
 WHERE ReceiptLine IS NULL;
