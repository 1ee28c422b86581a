-- The hospital bill of each patient as the billing department has computed it
-- so far: per paying account (empty for the patient's own share), the whole
-- bill and its summarised form.
CREATE TABLE tbCashHospitalBill (
    IDNum varchar(20),
    AccountNum varchar(20) DEFAULT '',
    TotalBill money,
    SummarizedBill money,
    PRIMARY KEY (IDNum, AccountNum)
);
