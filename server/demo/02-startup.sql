-- Users of the demo hospital (passwords kept scrambled, as the log-in checks them):
--   1001 / cashier   Maria Santos, cashier
--   2001 / super     Ramon Cruz, supervisor (rights letter S)
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName, MiddleName, Password, DepartmentID, Right_Code1, Right_Code2)
VALUES ('1001', 'MSANTOS', 'SANTOS', 'MARIA', 'LOPEZ', '3CD271B656FB20DE', '47', 'A', 'C');
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, UserName, LastName, FirstName, MiddleName, Password, DepartmentID, Right_Code1, Right_Code2)
VALUES ('2001', 'RCRUZ', 'CRUZ', 'RAMON', 'DIAZ', '3CE21DDF C3A', '47', 'A', 'S');

-- The demo shows each receipt in "Receipt Viewing" before it goes to paper
-- (ViewReceipt 1): a demo machine has no receipt printer, and the cashier
-- prints from the viewer's toolbar.
INSERT INTO billing..tbCashOptions (HeadCashierID, SaveReading, ReadingRevenue, ReadingItem, ReadingPercent, ShiftReports,
    AcctgReports, MaxReceiptEntries, CashReceiptStyle, PaymentReceiptStyle, ItemizedReceiptStyle, PackageReceiptStyle,
    RowLimit, IncludePF, Discount, ViewReceipt, TransNum)
VALUES ('2001', 'N', 'MI', 'MI010', 0, 0, 0, 10, 'A', 'A', 'A', 'A', 10, 1, 1, 1, 0);

INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('LB', 'LABORATORY', 'D', 'ANC', 'Y', 'CR', '', 'R', 'Y', 1);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('XR', 'X-RAY', 'D', 'ANC', 'Y', 'CR', '', 'R', 'Y', 1);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('US', 'ULTRASOUND', 'D', 'ANC', 'Y', 'CR', '', 'R', 'Y', 1);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('HS', 'HEART STATION', 'D', 'ANC', 'Y', 'CR', '', 'R', 'Y', 1);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('PH', 'PHARMACY', 'D', 'ANC', 'Y', 'CR', 'PH1', 'R', 'Y', 1);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('MI', 'MISCELLANEOUS', 'D', 'OTH', 'Y', 'CR', '', 'R', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('ER', 'EMERGENCY ROOM', 'D', 'OTH', 'Y', 'CR', '', 'R', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('DE', 'DEPOSIT', '3', 'DEP', 'N', 'DR', '', 'P', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('PP', 'PARTIAL PAYMENT', '3', 'DEP', 'N', 'DR', '', 'P', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('EM', 'EMPLOYEE DISCOUNT', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);

INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'LB001', 'COMPLETE BLOOD COUNT', 250, 275, 300, 325, 350);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'LB002', 'URINALYSIS', 120, 130, 140, 150, 160);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'LB003', 'FASTING BLOOD SUGAR', 180, 190, 200, 210, 220);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('XR', 'XR001', 'CHEST PA', 450, 475, 500, 525, 550);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('XR', 'XR002', 'SKULL APL', 600, 625, 650, 675, 700);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('US', 'US001', 'WHOLE ABDOMEN', 1800, 1900, 2000, 2100, 2200);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('HS', 'HS001', 'ECG 12 LEADS', 350, 375, 400, 425, 450);
INSERT INTO BUILD_FILE..tbCoExam (SectionID, ExamID, ExamName, RateA, RateB, RateC, RateD, RateE) VALUES ('CT', 'CT001', 'CT SCAN HEAD PLAIN', 4500, 4750, 5000, 5250, 5500);

INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, RateC, RateD, RateE) VALUES ('MI', 'MI001', 'MEDICAL CERTIFICATE', 100, 100, 100, 100, 100);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, RateC, RateD, RateE) VALUES ('MI', 'MI002', 'PHOTOCOPY OF RECORDS', 20, 20, 20, 20, 20);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, RateC, RateD, RateE) VALUES ('MI', 'MI010', 'READING FEE', 150, 150, 150, 150, 150);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, RateC, RateD, RateE) VALUES ('ER', 'ER001', 'EMERGENCY ROOM FEE', 500, 550, 600, 650, 700);
INSERT INTO BUILD_FILE..tbCoOtherRevenue (RevenueID, ItemID, OtherRevenue, RateA, RateB, RateC, RateD, RateE) VALUES ('ER', 'ER002', 'SUTURING', 300, 300, 300, 300, 300);

INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Department, DoctorCode, WRate) VALUES ('D001', 'REYES', 'JOSE', 'MARTIN', 'MEDICINE', 'UB1001', 10);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Department, DoctorCode, WRate) VALUES ('D002', 'LIM', 'ANGELA', 'TAN', 'PEDIATRICS', 'UB1002', 10);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Department, DoctorCode, WRate) VALUES ('D003', 'BAUTISTA', 'CARLOS', NULL, 'SURGERY', 'UB1003', 15);

INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) VALUES ('C001', 'HARBOR HEALTH PLAN', 'H', 'A-1001');
INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) VALUES ('C002', 'PORT ELLING SHIPYARD', 'C', 'A-1002');
INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, CompanyName, Class, AccountNum) VALUES ('C003', 'PORT ELLING CITY HEALTH OFFICE', 'Q', 'A-1003');

INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Address) VALUES ('H000101', 'DELA CRUZ', 'JUAN', 'SORIANO', '4 Pier Street, Port Elling');
INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Address) VALUES ('H000102', 'GARCIA', 'ELENA', 'RAMOS', '19 Hill Road, Port Elling');
INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Address) VALUES ('H000103', 'NAVARRO', 'PEDRO', NULL, '7 Market Lane, Port Elling');
INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate, BillingDate, DcrDate, DcrTime, AccountNum) VALUES ('260001', 'H000101', '201-A', '03/02/2026', NULL, NULL, NULL, NULL);
INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate, BillingDate, DcrDate, DcrTime, AccountNum) VALUES ('260002', 'H000102', '305-B', '03/05/2026', '03/09/2026', '03/09/2026', '10:30AM', 'C001');
INSERT INTO patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, DcrTime, AccountNum) VALUES ('O260001', 'H000103', '03/10/2026', '03/10/2026', '02:15PM', NULL);
