-- Credit memo lines: one row per returned item of a memo (CMNumber), with the
-- official receipt it was paid on and that receipt's date (ReportDate); the
-- memo itself is dated by the collection date it was processed on
-- (CutOffDate), under which it prints and is reported.
CREATE TABLE tbCashCreditMemo (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    CMNumber varchar(20) NOT NULL,
    RefNum varchar(20),
    ReportDate datetime,            -- the date of the receipt returned to
    CutOffDate datetime,            -- the memo's own (collection) date
    IDNum varchar(20),
    HospNum varchar(20),
    PatientName varchar(150),
    RevenueID varchar(10),
    ItemID varchar(30),
    Description varchar(150),
    Quantity float,
    Amount money,
    UserID varchar(20),
    CashIDNum varchar(20),          -- the cashier on duty, who signs the memo
    Status varchar(2) DEFAULT '',
    -- The receipt's line the item came back from (tbCashChargeSlips.LineID),
    -- which the memo lowers: only that one of the receipt's lines of the
    -- item.  Null on memos stored before it was kept: their item's first line.
    ReceiptLine integer
);
CREATE INDEX ixCashCreditMemoNumber ON tbCashCreditMemo (CMNumber);
CREATE INDEX ixCashCreditMemoRefNum ON tbCashCreditMemo (RefNum, ItemID);
