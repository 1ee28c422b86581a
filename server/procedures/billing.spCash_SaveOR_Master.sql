-- Stores the header of one official receipt.  Values in order: 1 receipt number,
-- 2 collection date, 3 total, 4 cash, 5 check number, 6 bank, 7 check amount,
-- 8 reserved text, 9 reserved amount, 10 cashier, 11 payor ID, 12 reserved text,
-- 13 payor name, 14 patient type, 15 print type, 16 payment for, 17 shift,
-- 18 principal OR, 19 batch, 20 encoding user, 21 particulars, 22 transaction
-- code, 23 check date, 24 card, 25 approval number, 26 card date, 27 card
-- amount, 28 cash tendered, 29 change, 30 edition letter.
SELECT raise_error(50001, 'Receipt number ' || ?1 || ' is already used.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount,
    PMO, PMOAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift,
    PrincipalOR, Batch, EncodedBy, Particulars, TransactionCode, CheckDate, Card, ApprovalNum, CardDate,
    CardAmount, CashTendered, ChangeAmount, Edition, Status, CancelDate)
VALUES (?1, tsql_getdate(), todate(NULLIF(?2, '')), CAST(?3 AS REAL), CAST(?4 AS REAL), ?5, ?6, CAST(?7 AS REAL),
    ?8, CAST(?9 AS REAL), ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17,
    ?18, ?19, ?20, ?21, ?22, todate(NULLIF(?23, '')), ?24, ?25, todate(NULLIF(?26, '')),
    CAST(?27 AS REAL), CAST(?28 AS REAL), CAST(?29 AS REAL), ?30, '', NULL);
