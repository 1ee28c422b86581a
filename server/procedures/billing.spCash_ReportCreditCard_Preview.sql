-- Prepares the credit card report of the batch to come, as a preview: the
-- card payments that the next final report would put in its batch
-- (vwCashCardPending), as the calling program's rows (APP_NAME()). Nothing
-- else changes.
DELETE FROM tbCashCardReport WHERE ProgramKey = APP_NAME();
INSERT INTO tbCashCardReport (ProgramKey, RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT APP_NAME(), RefNum, Card, TransDate, Amount, UserID, Payor, '', NULL
    FROM vwCashCardPending;
