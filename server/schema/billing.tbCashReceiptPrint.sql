-- A receipt's lines handed to the server for printing: one row per call.
CREATE TABLE tbCashReceiptPrint (
    ReceiptPrintID integer PRIMARY KEY AUTOINCREMENT,
    UserID varchar(30),
    ReceiptBox varchar(30),
    RefNum varchar(30),
    AccountText varchar(100),
    Total money,
    SecondText varchar(100),
    OtherTotal money,
    FeeTotal money,
    Desc1 varchar(150), Desc2 varchar(150), Desc3 varchar(150), Desc4 varchar(150), Desc5 varchar(150),
    Desc6 varchar(150), Desc7 varchar(150), Desc8 varchar(150), Desc9 varchar(150), Desc10 varchar(150),
    Amount1 money, Amount2 money, Amount3 money, Amount4 money, Amount5 money,
    Amount6 money, Amount7 money, Amount8 money, Amount9 money, Amount10 money,
    Spare varchar(50),
    DraweeBank varchar(100),
    CheckNum varchar(50),
    EmployeeName varchar(100),
    PostedAt datetime
);
