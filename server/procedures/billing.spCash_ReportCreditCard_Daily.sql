-- Prepares the credit card report of one day (1, the date of the card
-- payments): that day's card payments that are not cancelled, each with the
-- batch it is in, if any. The rows are the calling program's (APP_NAME()).
DELETE FROM tbCashCardReport WHERE ProgramKey = APP_NAME();
INSERT INTO tbCashCardReport (ProgramKey, RefNum, Card, TransDate, Amount, UserID, Payor, Batch, ReportDate)
SELECT APP_NAME(), c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID, c.Payor, IFNULL(b.Batch, ''), b.ReportDate
    FROM tbCashCardMaster c
    LEFT JOIN tbCashCardBatchDetail d ON d.RefNum = c.RefNum
    LEFT JOIN tbCashCardBatch b ON b.Batch = d.Batch
    WHERE c.TransDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND c.TransDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND IFNULL(c.Status, '') <> 'C';
