-- Doctors' professional fees charged to a patient's admission or visit
-- (IDNum), per paying account (AccountNum: a company code, empty for the
-- patient's own share).  RevenueID is the fee's revenue code; Paid once a
-- receipt has taken it.
CREATE TABLE tbBillProfCharges (
    ChargeNum varchar(20) PRIMARY KEY,
    IDNum varchar(20),
    AccountNum varchar(20) DEFAULT '',
    DoctorCode varchar(20),
    RevenueID varchar(10),
    Amount money,
    ChargeDate datetime,
    Paid bit DEFAULT 0
);
CREATE INDEX ixBillProfChargesID ON tbBillProfCharges (IDNum);
-- The unpaid fees, which the cashier's list shows.
CREATE INDEX ixBillProfChargesUnpaid ON tbBillProfCharges (ifnull(Paid, 0));
