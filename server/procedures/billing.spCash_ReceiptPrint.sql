-- A receipt's lines for the server's receipt print.  Values in order:
-- 1 user, 2 the receipt-number box, 3 receipt number, 4 account text,
-- 5 total, 6 second text, 7 other total, 8 fee total, 9 to 18 descriptions
-- of lines 1 to 10, 19 to 28 their amounts, 29 (spare), 30 drawee bank,
-- 31 check number, 32 the user's name.
INSERT INTO billing.tbCashReceiptPrint (UserID, ReceiptBox, RefNum, AccountText, Total, SecondText,
    OtherTotal, FeeTotal, Desc1, Desc2, Desc3, Desc4, Desc5,
    Desc6, Desc7, Desc8, Desc9, Desc10,
    Amount1, Amount2, Amount3, Amount4, Amount5,
    Amount6, Amount7, Amount8, Amount9, Amount10,
    Spare, DraweeBank, CheckNum, EmployeeName, PostedAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16,
    ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, tsql_getdate());
