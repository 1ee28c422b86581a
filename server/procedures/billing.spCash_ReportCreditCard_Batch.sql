-- Prepares the credit card report of an earlier batch (1, its code, as
-- typed): the card payments of that batch; none for a batch not on file.
-- The rows are the calling program's (APP_NAME()), as in every card report
-- procedure: another terminal's report of the moment keeps its own.
DELETE FROM tbCashCardReport WHERE ProgramKey = APP_NAME();
INSERT INTO tbCashCardReport (ProgramKey, RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT APP_NAME(), c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID, c.Payor, d.Batch, b.ReportDate
    FROM tbCashCardBatchDetail d
    JOIN tbCashCardMaster c ON c.RefNum = d.RefNum
    LEFT JOIN tbCashCardBatch b ON b.Batch = d.Batch
    WHERE d.Batch = ?1;
