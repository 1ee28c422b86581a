-- A credit memo keeps the receipt's line its item came back from, so that
-- it lowers that line only (tbCashCreditMemo.ReceiptLine).  Memos stored
-- before keep Null: they count against their item's first line, as the
-- held-lines view reads them.
ALTER TABLE billing.tbCashCreditMemo ADD COLUMN ReceiptLine integer;
