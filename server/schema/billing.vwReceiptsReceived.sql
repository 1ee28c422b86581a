-- What each receipt held when it was received: its Amount now and every
-- handback made on it since (tbCashRefunds), which lowered that Amount.  The
-- reports show a receipt on its own day at this figure, beside its tenders
-- as taken, and each handback on the day it was made.
CREATE VIEW vwReceiptsReceived AS
SELECT m.RefNum,
       CAST(IFNULL(m.Amount, 0) AS REAL) + (SELECT total(h.Amount) FROM tbCashRefunds h WHERE h.RefNum = m.RefNum)
           AS Received
    FROM tbCashORMaster m;
