-- The lines of official receipts (spCash_SaveChargeSlips4 and its _ZEL variant).
CREATE TABLE tbCashChargeSlips (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20),
    ChargeSlip varchar(30),
    RevenueID varchar(10),
    ItemID varchar(30),
    Amount money,
    DiscountCode varchar(10),
    DiscountPercent int,
    DiscountAmount money,
    NetAmount money,
    RefNo varchar(30),
    PrincipalOR varchar(20),
    UserID varchar(20),
    Particulars varchar(1000),
    MSS varchar(5),
    DrCr varchar(5),
    GroupCode varchar(10),
    FromCharge varchar(5),
    IDNum varchar(20),
    SourceID varchar(30),
    CardDiscountAmount money,
    CashPrice money,
    CardDiscountPercent money,
    Edition varchar(5),
    TransDate datetime,
    TransactionType varchar(10),
    -- The handback (tbCashRefunds) that wrote this line, Null for the
    -- receipt's own lines: a refund's or adjustment's line belongs to the
    -- day, cashier and shift of its handback.
    HandbackID integer
);
CREATE INDEX ixCashChargeSlipsRefNum ON tbCashChargeSlips (RefNum, ItemID);
CREATE INDEX ixCashChargeSlipsHandback ON tbCashChargeSlips (HandbackID);
