-- Line discounts on the cash-transaction screen: the social-service classes
-- with their procedure and supply rates, the senior-citizen class "SM" and
-- the class "CF" (20 percent proposed), a professional-fee revenue whose item
-- codes are doctors, and a pharmacy assessment whose items carry their
-- stored discounts.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('C1', 'MSS CLASS C1', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('C2', 'MSS CLASS C2', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('SM', 'SENIOR CITIZEN (ITEMIZED)', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('CF', 'CHARITY FUND', 'D', 'DSC', 'N', 'DR', '', 'D', 'Y', 0);
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('PF', 'PROFESSIONAL FEE', 'P', 'PF', 'N', 'CR', '', 'R', 'Y', 0);

INSERT INTO billing..tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('C1-MSS CLASS C1', 0.25, 0.10);
INSERT INTO billing..tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('C2-MSS CLASS C2', 0.50, 0.25);

INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID, Discount, DiscountName, DiscountType)
VALUES ('PH000401', '03/11/2026', 'GARCIA, ELENA', '260002', 'H000102', 0, 'PH', 'PH0101', 'PARACETAMOL 500MG TAB', 10, 50, '', 'D', 'PH', '1002', '1001', 10, 'SC-SENIOR CITIZEN DISCOUNT', 20);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount, Status, AccountCode, DepartmentID, CheckerID, AssessUserID, Discount, DiscountName, DiscountType)
VALUES ('PH000401', '03/11/2026', 'GARCIA, ELENA', '260002', 'H000102', 0, 'PH', 'PH0102', 'AMOXICILLIN 500MG CAP', 21, 210, '', 'D', 'PH', '1002', '1001', 42, 'SC-SENIOR CITIZEN DISCOUNT', 20);
