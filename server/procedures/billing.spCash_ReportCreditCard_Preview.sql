-- Prepares the credit card report of the batch to come, as a preview: the
-- card payments that the next final report would put in its batch
-- (vwCashCardPending). Nothing else changes.
DELETE FROM tbCashCardReport;
INSERT INTO tbCashCardReport (RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT RefNum, Card, TransDate, Amount, UserID, Payor, '', NULL
    FROM vwCashCardPending;
