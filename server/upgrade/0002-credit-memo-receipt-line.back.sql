-- Back to version 1: the program of version 1 reads a memo against its
-- item's first line of the receipt, as this step's upgrade gave the memos
-- stored before it.  A memo stored since that lowers another line would be
-- read against the first one, lowering what it never lowered: it is named
-- and the way back refused, before anything is taken away.  A memo naming
-- no line is read against that first line by this program too: kept.
SELECT raise_error('credit memo ' || IFNULL(m.CMNumber, '') || ' on ' || IFNULL(m.RefNum, '') || ' ('
                   || IFNULL(m.ItemID, '') || ') lowers line ' || m.ReceiptLine || ' of the receipt, and the program '
                   || 'of version 1 would read it against its item''s first line')
FROM billing.tbCashCreditMemo m
WHERE m.ReceiptLine IS NOT NULL
  AND m.ReceiptLine IS NOT (SELECT min(l.LineID) FROM billing.tbCashChargeSlips l
                            WHERE l.RefNum = m.RefNum AND l.ItemID = m.ItemID
                              AND IFNULL(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'))
LIMIT 1;
ALTER TABLE billing.tbCashCreditMemo DROP COLUMN ReceiptLine;
