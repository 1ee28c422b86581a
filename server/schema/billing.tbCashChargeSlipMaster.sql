-- Charge slips that departments issue to be paid at the cashier: one row per
-- slip.  Status: '' open, 'R' revoked by the cost centre, 'E' expired, 'P' paid.
CREATE TABLE tbCashChargeSlipMaster (
    SlipNum varchar(20) PRIMARY KEY,
    SlipDate datetime,
    Name varchar(150),
    IDNum varchar(20),
    HospNum varchar(20),
    DepartmentID varchar(10),
    AccountCode varchar(10),
    Status varchar(2) DEFAULT '',
    RefNum varchar(30)              -- the receipt that paid the slip
);
-- The slips a receipt paid (a posted temporary receipt hands them to its OR).
CREATE INDEX ixCashChargeSlipMasterRefNum ON tbCashChargeSlipMaster (RefNum);
