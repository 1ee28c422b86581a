-- Credit advices: returns prepared beforehand under their own number
-- (CANumber), one row per returned line of a posted receipt (RefNum,
-- ChargeSlip, ItemID name the line; Quantity is the quantity coming back).
-- Every row of an advice carries its payee and revenue; RecordStatus is 'P'
-- once a credit memo has processed the line (spCash_ProcessCMAdvise), and
-- the advice is processed when all its lines are.
CREATE TABLE tbCashCreditAdvice (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    CANumber varchar(20) NOT NULL,
    Payee varchar(150),
    RevenueID varchar(10),
    RefNum varchar(20),
    ChargeSlip varchar(30),
    ItemID varchar(30),
    Quantity float,
    RecordStatus varchar(2) DEFAULT ''
);
CREATE INDEX ixCashCreditAdviceNumber ON tbCashCreditAdvice (CANumber);
CREATE INDEX ixCashCreditAdviceLine ON tbCashCreditAdvice (RefNum, ItemID);
