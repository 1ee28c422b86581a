-- Lines of a receipt posted as out-patient transactions.
CREATE TABLE tbCashOPDTrans (
    OPDTransID integer PRIMARY KEY AUTOINCREMENT,
    RevenueID varchar(10),
    RefNum varchar(30),
    ItemID varchar(30),
    Quantity float,
    DrCr varchar(2),
    PatientName varchar(150),
    Amount money,
    UserID varchar(30),
    TransDate datetime,             -- the collection date
    DiscountCode varchar(30),
    ItemCount integer,
    ChargeSlip varchar(30),
    PaymentLetter varchar(5),
    FirstMark varchar(30),
    SecondMark varchar(30),
    NetAmount money,                -- every client but ZEL
    Site varchar(30),               -- ZEL
    PostedAt datetime
);
CREATE INDEX ixCashOPDTransRef ON tbCashOPDTrans (RefNum);
