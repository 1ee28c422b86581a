-- Prepares the credit card report of an earlier batch (1, its code, as
-- typed): the card payments of that batch; none for a batch not on file.
DELETE FROM tbCashCardReport;
INSERT INTO tbCashCardReport (RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID, c.Payor, d.Batch, b.ReportDate
    FROM tbCashCardBatchDetail d
    JOIN tbCashCardMaster c ON c.RefNum = d.RefNum
    LEFT JOIN tbCashCardBatch b ON b.Batch = d.Batch
    WHERE d.Batch = ?1;
