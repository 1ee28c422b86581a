-- Official receipt headers, one row per receipt number (spCash_SaveOR_Master).
CREATE TABLE tbCashORMaster (
    RefNum varchar(20) PRIMARY KEY,
    TransDate datetime,
    CutOffDate datetime,
    Amount money,
    CashAmount money,
    CheckNum varchar(30),
    Bank varchar(100),
    CheckAmount money,
    PMO varchar(30),
    PMOAmount money,
    UserID varchar(20),
    IDNum varchar(20),
    Hospnum varchar(20),
    PaymentFrom varchar(150),
    PaymentType varchar(5),
    PrintType varchar(5),
    PaymentFor varchar(1000),
    Shift varchar(5),
    PrincipalOR varchar(20),
    Batch varchar(5),
    EncodedBy varchar(20),
    Particulars varchar(1000),
    TransactionCode varchar(10),
    CheckDate datetime,
    Card varchar(50),
    ApprovalNum varchar(30),
    CardDate datetime,
    CardAmount money,
    CashTendered money,
    ChangeAmount money,
    Edition varchar(5),
    Status varchar(5),
    CancelDate datetime,
    -- A temporary receipt (PR) applied to an official receipt: that receipt,
    -- who applied it and when (spCash_CancelPR).
    AppliedOR varchar(20),
    AppliedBy varchar(20),
    AppliedDate datetime,
    -- A cancelled receipt (Status 'C'): 'C' cancelled, 'A' adjusted; and by whom.
    CancelKind varchar(2),
    CancelledBy varchar(20),
    -- Given back whole by another cashier or in another shift than the one
    -- who took it: the shift of the cashier who gave it back (CancelledBy),
    -- in which the day's reports book the handback.  None when it is void in
    -- the drawer that took it, and for one given back before it was kept.
    CancelShift varchar(5)
);
-- A day's receipts (of one cashier), and the receipts of a principal OR.
CREATE INDEX ixCashORMasterDate ON tbCashORMaster (CutOffDate, UserID);
CREATE INDEX ixCashORMasterPrincipal ON tbCashORMaster (PrincipalOR, RefNum);
