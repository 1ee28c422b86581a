-- Hospital bills computed so far for the demo in-patients: 260001 pays his own,
-- 260002's bill is shared between Harbor Health Plan (C001) and the patient.
INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) VALUES ('260001', '', 12500.75, 12000);
INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) VALUES ('260002', 'C001', 30000, 29500);
INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) VALUES ('260002', '', 4500.5, 4500.5);
-- 260002 has been given a discharge notice.
INSERT INTO station..tbNurseDischargeNotice (IDNum, NoticeDate) VALUES ('260002', '03/09/2026');
