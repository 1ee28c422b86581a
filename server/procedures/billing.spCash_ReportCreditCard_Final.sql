-- Makes the batch to come final: a new batch (B and the next four-digit
-- number) dated now, holding the card payments of vwCashCardPending; the
-- cashier options remember the moment (CardReportDate), so that the next
-- batch starts there; the report rows are the new batch's, kept as the
-- calling program's (APP_NAME()), so that another terminal's card report of
-- the moment neither empties nor joins them. A batch is made
-- even when no payment is pending, so each final report has its number.
DELETE FROM tbCashCardReport WHERE ProgramKey = APP_NAME();
INSERT INTO tbCashCardBatch (Batch, ReportDate)
SELECT 'B' || printf('%04d', IFNULL(MAX(CAST(substr(Batch, 2) AS INTEGER)), 0) + 1), tsql_getdate()
    FROM tbCashCardBatch WHERE Batch LIKE 'B%';
INSERT INTO tbCashCardReport (ProgramKey, RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT APP_NAME(), p.RefNum, p.Card, p.TransDate, p.Amount, p.UserID, p.Payor, b.Batch, b.ReportDate
    FROM vwCashCardPending p
    JOIN tbCashCardBatch b ON b.rowid = (SELECT MAX(rowid) FROM tbCashCardBatch);
INSERT INTO tbCashCardBatchDetail (Batch, RefNum) SELECT Batch, RefNum FROM tbCashCardReport WHERE ProgramKey = APP_NAME();
UPDATE tbCashOptions
    SET CardReportDate = (SELECT ReportDate FROM tbCashCardBatch WHERE rowid = (SELECT MAX(rowid) FROM tbCashCardBatch));
