-- Discharge notices given by the nurse stations; a notice counts once it has a date.
CREATE TABLE tbNurseDischargeNotice (
    IDNum varchar(20),
    NoticeDate datetime,
    -- Set by the cashier's save when the patient pays.
    PaidDate datetime,
    AmountPaid money
);
CREATE INDEX ixNurseDischargeNoticeID ON tbNurseDischargeNotice (IDNum);
