-- Doctors' fees that departments charge on their own slips, to be paid at
-- the cashier.  The revenue "MD" is the doctors' fees: its group "F" makes a
-- slip's or an assessment's item of it a fee, posted for its doctor (the
-- item code) and refunded to him by voucher.  It is not offered among the
-- revenues a cashier types: a fee typed at the window goes through "FP" and
-- the doctors' look-up.
--   CS000306  the emergency room's charge slip of NAVARRO, PEDRO (O260001):
--             the ER fee, 500.00, and Dr. Lim's professional fee, 1,000.00
--   AS000207  his assessment of an ECG, 350.00, with Dr. Bautista's reading
--             fee, 400.00
-- Both are unpaid.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('MD', 'PROFESSIONAL FEE', 'P', 'PF', 'Y', 'CR', '', 'F', 'N', 0);

INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, Status) VALUES ('CS000306', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'ER', 'D', '');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDocID, Communication, QFSProc) VALUES ('CS000306', 'ER', 'ER001', 'EMERGENCY ROOM FEE', 1, 500, 'D002', 0, 'N');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDocID, Communication, QFSProc) VALUES ('CS000306', 'MD', 'D002', 'PROFESSIONAL FEE', 1, 1000, 'D002', 0, 'N');

INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID)
VALUES ('AS000207', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'HS', 'HS001', 'ECG 12 LEADS', 1, 350, '', 'D', 'HS', 'D003', 1, 'N', '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID)
VALUES ('AS000207', '03/12/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'MD', 'D003', 'READING FEE', 1, 400, '', 'D', 'HS', 'D003', 0, 'N', '1002', '1001');
