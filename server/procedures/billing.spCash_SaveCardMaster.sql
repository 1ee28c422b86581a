-- Records the card payment of a receipt: 1 receipt number, 2 card, 3 date,
-- 4 amount, 5 user, 6 payor's ID, 7 reference, 8 payor, 9 particulars,
-- 10 encoding user, 11 receipt number again.
INSERT INTO tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, Payor, Particulars,
    EncodedBy, ORNumber, Status, PostedAt)
VALUES (?1, ?2, todate(NULLIF(?3, '')), CAST(?4 AS REAL), ?5, ?6, ?7, ?8, ?9, ?10, ?11, '', tsql_getdate());
