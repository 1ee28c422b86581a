-- The items of a charge slip (tbCashChargeSlipMaster), in the order issued.
CREATE TABLE tbCashChargeSlipDetail (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    SlipNum varchar(20) NOT NULL,
    RevenueID varchar(10),
    ItemID varchar(30),
    Description varchar(150),
    Quantity float,
    Amount money,
    RequestDocID varchar(20),
    Communication bit DEFAULT 0,
    QFSProc varchar(5),
    SeniorRate float DEFAULT 0.2
);
CREATE INDEX ixCashChargeSlipDetailSlip ON tbCashChargeSlipDetail (SlipNum);
