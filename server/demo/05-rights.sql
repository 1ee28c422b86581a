-- Rights of the demo users. The cashier 1001 takes payments (computerized,
-- manual and temporary receipts), prints reports and clearance slips; the
-- supervisor 2001 may do everything a cashier's screen offers.
INSERT INTO BILLING..tbFinancialUserSettings (UserID, FormType, Reports, BuildFile, ClearanceSlip, ORCancellation, Refund,
    ComputerizedOR, ManualOR, TemporaryOR, CreditMemo, DoctorRefund)
VALUES ('1001', '1', 1, 0, 1, 0, 0, 1, 1, 1, 0, 0);
INSERT INTO BILLING..tbFinancialUserSettings (UserID, FormType, Reports, BuildFile, ClearanceSlip, ORCancellation, Refund,
    ComputerizedOR, ManualOR, TemporaryOR, CreditMemo, DoctorRefund)
VALUES ('2001', '1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
