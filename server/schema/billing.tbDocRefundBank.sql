-- The doctors' payroll for the bank: per run date, one row per doctor group
-- of a bank copy, the doctor's net refund total over the range.  Pending
-- marks the rows of the run being stored, until the bank listing makes them
-- the run date's rows.
CREATE TABLE tbDocRefundBank (
    RunDate datetime,
    DoctorID varchar(20),
    DoctorName varchar(100),
    LastName varchar(50),
    FirstName varchar(50),
    BankAccount varchar(30),
    Total money,
    StartDate datetime,
    EndDate datetime,
    Pending bit DEFAULT 1
);
CREATE INDEX ixtbDocRefundBankRun ON tbDocRefundBank (RunDate);
