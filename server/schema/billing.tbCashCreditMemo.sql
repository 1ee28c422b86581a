-- Credit memo lines: one row per returned item of a memo (CMNumber), with the
-- official receipt it was paid on; read by the credit memo report.
CREATE TABLE tbCashCreditMemo (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    CMNumber varchar(20) NOT NULL,
    RefNum varchar(20),
    ReportDate datetime,
    IDNum varchar(20),
    HospNum varchar(20),
    PatientName varchar(150),
    RevenueID varchar(10),
    ItemID varchar(30),
    Description varchar(150),
    Quantity float,
    Amount money,
    UserID varchar(20),
    Status varchar(2) DEFAULT ''
);
CREATE INDEX ixCashCreditMemoNumber ON tbCashCreditMemo (CMNumber);
CREATE INDEX ixCashCreditMemoRefNum ON tbCashCreditMemo (RefNum, ItemID);
