-- What the look-ups of the payment, correction and doctors' screens find in
-- the demo hospital: payment codes, deposit types, card report batches,
-- pending assessments (one without a revenue code, which cannot be taken),
-- doctors' fees on the in-patients' accounts, a posted receipt with three
-- items, a doctor's receipt and two refund vouchers.
INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('CA', 'CASH ASSESSMENT', '1010', 'LB', 0);
INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('CI', 'IN-PATIENT PAYMENT', '1020', 'PP', 0);
INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('DP', 'DEPOSIT', '2010', 'DE', 1);
INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('OC', 'OTHER CHARGES', '4090', 'MI', 0);
INSERT INTO BUILD_FILE..tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('PF', 'PROFESSIONAL FEE', '2050', 'MD', 0);

INSERT INTO BUILD_FILE..tbCoDepositType (Code, Description) VALUES ('AD', 'ADMISSION DEPOSIT');
INSERT INTO BUILD_FILE..tbCoDepositType (Code, Description) VALUES ('AS', 'ADDITIONAL DEPOSIT');
INSERT INTO BUILD_FILE..tbCoDepositType (Code, Description) VALUES ('SD', 'SURGERY DEPOSIT');

INSERT INTO BILLING..tbCashCardBatch (Batch, ReportDate) VALUES ('B0001', '03/01/2026');
INSERT INTO BILLING..tbCashCardBatch (Batch, ReportDate) VALUES ('B0002', '03/08/2026');
INSERT INTO BILLING..tbCashCardBatch (Batch, ReportDate) VALUES ('B0003', '03/15/2026');

INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('AS000101', '03/10/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 1, 250);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('AS000101', '03/10/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 0, 'LB', 'LB002', 'URINALYSIS', 1, 120);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('AS000102', '03/10/2026', 'NAVARRO, PEDRO', 'O260001', 'H000103', 1, 'XR', 'XR001', 'CHEST PA', 1, 450);
INSERT INTO billing..tbCashAssessment (RefNum, AssessDate, PayorName, IDNum, HospNum, ERPatient, RevenueID, ItemID, Description, Quantity, Amount) VALUES ('AS000103', '03/11/2026', 'WALK-IN, ROSA', NULL, NULL, 0, NULL, 'MI001', 'MEDICAL CERTIFICATE', 1, 100);

INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount, ChargeDate, Paid) VALUES ('PF000001', '260001', '', 'UB1001', 'MD', 3000, '03/03/2026', 0);
INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount, ChargeDate, Paid) VALUES ('PF000002', '260002', 'C001', 'UB1002', 'MD', 5000, '03/06/2026', 0);
INSERT INTO billing..tbBillProfCharges (ChargeNum, IDNum, AccountNum, DoctorCode, RevenueID, Amount, ChargeDate, Paid) VALUES ('PF000003', '260002', '', 'UB1003', 'MD', 8000, '03/07/2026', 0);

-- Receipt OR0000051: three items of a walk-in's laboratory and X-ray exams,
-- 796.00 after the senior discount of the urinalysis.
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType) VALUES ('OR0000051', '03/10/2026', '03/10/2026', 796, 796, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', 'CA');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, TransactionType, ItemID, Amount, DiscountCode, DiscountAmount, NetAmount, RefNo, UserID, IDNum, SourceID, TransDate) VALUES ('OR0000051', 'AS000101', 'LB', 'LB', 'LB001', 250, '', 0, 250, 'AS000101', '1001', 'O260001', 'LB', '03/10/2026');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, TransactionType, ItemID, Amount, DiscountCode, DiscountAmount, NetAmount, RefNo, UserID, IDNum, SourceID, TransDate) VALUES ('OR0000051', 'AS000101', 'LB', 'LB', 'LB002', 120, 'SC', 24, 96, 'AS000101', '1001', 'O260001', 'LB', '03/10/2026');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, TransactionType, ItemID, Amount, DiscountCode, DiscountAmount, NetAmount, RefNo, UserID, IDNum, SourceID, TransDate) VALUES ('OR0000051', 'AS000102', 'XR', 'XR', 'XR001', 450, '', 0, 450, 'AS000102', '1001', 'O260001', 'XR', '03/10/2026');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID, RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate) VALUES ('LB', 'OR0000051', 'NAVARRO, PEDRO', 250, 1, '1001', 'LB001', 'LB', 'D001', 'AS000101', 'H000103', '', 250, '03/10/2026');

-- Receipt OR0000052 paid Dr. Reyes's fee on 260001's account.
INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, ItemID, PatientType, RefNum, WTaxYN, TransDate) VALUES ('260001', 'DELA CRUZ, JUAN', 3000, '1001', 'MD', 'UB1001', 'I', 'OR0000052', 'Y', '03/12/2026');

-- Two vouchers issued with the rates, case and PHIC part their doctors and
-- patients have in the demo.
INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, AccountNum, FeeAmount, PHICAmount, CaseType, WTaxRate, VatRate, CapitalStockRate, HospShare, GrossRefund, NetOfVat, VatAmount, NetOfTax, CapitalStock, NetAmount, RefundAmount, WTaxAmount, IssuedDate) SELECT 'RF00000001', 'D001', '260001', '0012-3456-78', 3000, 500, 'House Case', 10, 12, 2, Billing.dbo.fn_DoctorRefundAmount('HospShare', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('GrossRefund', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('NetOfVat', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('Vat', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('NetOfTax', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('CapitalStock', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), Billing.dbo.fn_DoctorRefundAmount('NetAmount', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), round(Billing.dbo.fn_DoctorRefundAmount('NetAmount', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), 4), round(Billing.dbo.fn_DoctorRefundAmount('WTax', 3000, 500, 'House Case', 12 / 100.0, 10 / 100.0, 2), 4), '03/13/2026';
INSERT INTO billing..tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, AccountNum, FeeAmount, PHICAmount, CaseType, WTaxRate, VatRate, CapitalStockRate, HospShare, GrossRefund, NetOfVat, VatAmount, NetOfTax, CapitalStock, NetAmount, RefundAmount, WTaxAmount, IssuedDate) SELECT 'RF00000002', 'D002', '260002', '0098-7654-32', 5000, 0, 'Private Case', 10, 0, 0, Billing.dbo.fn_DoctorRefundAmount('HospShare', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('GrossRefund', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('NetOfVat', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('Vat', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('NetOfTax', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('CapitalStock', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), Billing.dbo.fn_DoctorRefundAmount('NetAmount', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), round(Billing.dbo.fn_DoctorRefundAmount('NetAmount', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), 4), round(Billing.dbo.fn_DoctorRefundAmount('WTax', 5000, 0, 'Private Case', 0 / 100.0, 10 / 100.0, 0), 4), '03/14/2026';
