-- Cash-transaction lines of walk-in payments.
CREATE TABLE tbCashTrans (
    CashTransID integer PRIMARY KEY AUTOINCREMENT,
    RevenueID varchar(10),
    RefNum varchar(30),
    TransDate datetime,             -- the collection date
    Amount money,
    Quantity float,
    UserID varchar(30),
    ItemID varchar(30),
    DepartmentID varchar(30),
    RequestDocID varchar(30),
    AssessID varchar(30),
    ReferenceNo varchar(30),
    DiscountCode varchar(30),
    NetAmount money,
    IDNum varchar(30),
    SlipText varchar(100),
    PostedAt datetime
);
CREATE INDEX ixCashTransRef ON tbCashTrans (RefNum);
