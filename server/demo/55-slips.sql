-- Slips the cashier can type on the cash-transaction screen: assessments and
-- department charge slips in each status (available, revoked, expired, paid),
-- with their items.  AS000201 is a pharmacy assessment with its discount;
-- CS000301 is an open charge slip of the laboratory.  AS000206 is a walk-in's
-- assessment (ID "CASH", no hospital number): a laboratory test and a stock
-- item of the pharmacy.
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID, CardNum, CardTypeID, CardDiscount, CashPrice, ManuGross, ManuDiscount, Discount, DiscountName, DiscountType)
VALUES ('AS000201', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'LB', 'LB003', 'FASTING BLOOD SUGAR', 1, 180, '', 'D', 'LB', 'D001', 1, 'N', '1002', '1001', '', '', 0, 180, 180, 0, 0, NULL, 0);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID, CardNum, CardTypeID, CardDiscount, CashPrice, ManuGross, ManuDiscount, Discount, DiscountName, DiscountType)
VALUES ('AS000201', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'PH', 'PH0101', 'PARACETAMOL 500MG TAB', 20, 100, '', 'D', 'PH', 'D001', 0, 'N', '1002', '1001', '4000123412341234', '01', 5, 95, 100, 5, 20, 'SC-SENIOR CITIZEN DISCOUNT', 20);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID)
VALUES ('AS000202', '03/08/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 0, 'XR', 'XR002', 'SKULL APL', 1, 600, 'R', 'D', 'XR', '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID)
VALUES ('AS000203', '02/20/2026', 'GARCIA, ELENA', '260002', 'H000102', 0, 'US', 'US001', 'WHOLE ABDOMEN', 1, 1800, 'E', 'D', 'US', '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID)
VALUES ('AS000204', '03/09/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'HS', 'HS001', 'ECG 12 LEADS', 1, 350, 'P', 'D', 'HS', '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID)
VALUES ('AS000206', '03/12/2026', 'SANTOS, LIZA', 'CASH', '', 0, 'LB', 'LB002', 'URINALYSIS', 1, 120, '', 'D', 'LB', 'D003', 1, 'N', '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, CheckerID, AssessUserID)
VALUES ('AS000206', '03/12/2026', 'SANTOS, LIZA', 'CASH', '', 0, 'PH', 'PH0101', 'PARACETAMOL 500MG TAB', 10, 50, '', 'D', 'PH', 'D003', 0, 'N', '1002', '1001');

INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, Status) VALUES ('CS000301', '03/11/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'LB', 'D', '');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDocID, Communication, QFSProc) VALUES ('CS000301', 'LB', 'LB001', 'CBC', 1, 250, 'D002', 1, 'N');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount, RequestDocID, Communication, QFSProc) VALUES ('CS000301', 'LB', 'LB002', 'URINALYSIS', 1, 120, 'D002', 1, 'N');
INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, Status) VALUES ('CS000302', '03/05/2026', 'GARCIA, ELENA', '260002', 'H000102', 'XR', 'D', 'R');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('CS000302', 'XR', 'XR001', 'CHEST PA', 1, 450);
INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, Status) VALUES ('CS000303', '02/15/2026', 'GARCIA, ELENA', '260002', 'H000102', 'CT', 'D', 'E');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('CS000303', 'CT', 'CT001', 'CT SCAN HEAD PLAIN', 1, 4500);
INSERT INTO billing..tbCashChargeSlipMaster (SlipNum, SlipDate, Name, IDNum, HospNum, DepartmentID, AccountCode, Status) VALUES ('CS000304', '03/10/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 'MI', 'D', 'P');
INSERT INTO billing..tbCashChargeSlipDetail (SlipNum, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('CS000304', 'MI', 'MI001', 'MEDICAL CERTIFICATE', 1, 100);
