-- A package the cashier can bring in on the cash-transaction screen: an
-- out-patient's executive check-up (package PK001) assessed as three items,
-- two exams and a stock item of the pharmacy.  Its items name no department
-- of their own, so each posts to its revenue's department.
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, PackageCode, PackageAmount, CheckerID, AssessUserID)
VALUES ('AS000205', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'LB', 'LB001', 'EXECUTIVE CHECK-UP', 1, 250, '', 'D', '', 'D001', 1, 'N', 'PK001', 760, '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, PackageCode, PackageAmount, CheckerID, AssessUserID)
VALUES ('AS000205', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'XR', 'XR001', 'EXECUTIVE CHECK-UP', 1, 450, '', 'D', '', 'D001', 1, 'N', 'PK001', 760, '1002', '1001');
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, RequestDocID, Communication, QFSProc, PackageCode, PackageAmount, CheckerID, AssessUserID)
VALUES ('AS000205', '03/11/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'PH', 'PH0101', 'EXECUTIVE CHECK-UP', 12, 60, '', 'D', '', 'D001', 0, 'N', 'PK001', 760, '1002', '1001');
