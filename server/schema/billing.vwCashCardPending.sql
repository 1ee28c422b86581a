-- The card payments of the credit card batch to come: of the day the last
-- batch was made final or later (all, before the first), in no batch yet,
-- and not cancelled.
CREATE VIEW vwCashCardPending AS
SELECT c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID, c.Payor
    FROM tbCashCardMaster c
    WHERE c.TransDate >= IFNULL((SELECT substr(CardReportDate, 1, 10) FROM tbCashOptions LIMIT 1), '')
      AND IFNULL(c.Status, '') <> 'C'
      AND NOT EXISTS (SELECT 1 FROM tbCashCardBatchDetail d WHERE d.RefNum = c.RefNum);
