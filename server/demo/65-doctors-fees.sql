-- Doctors' fees paid at the cashier on 03/11/2026 as the receipt save posts
-- them (the receipt, a line of each fee, and the fee on the patient's
-- account), pending a refund voucher:
--   OR0002061  an in-patient (260001) paying Dr. Reyes's fee of 2,500.00
--               and Dr. Lim's of 1,200.00 on the account
--   OR0002062  a walk-in out-patient (O260001) paying Dr. Bautista's fee of
--               1,500.00 with a 300.00 discount: the cash side and the
--               account side of the one fee, and the discount lines
-- The last voucher number used is RF00000002.
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, TransactionCode, Status)
VALUES ('OR0002061', '03/11/2026 09:30:00', '03/11/2026', 3700, 3700, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN',
    'I', 'I', '1', NULL, '1', '1001', 'PROFESSIONAL FEE', 'IF', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0002061', 'MDD001', 'FP', 'D001', 2500, '', 0, 0, 2500, '260001', NULL, '1001', 'PROFESSIONAL FEE',
    '', '', '', '', '', '', 0, 0, 0, '', '03/11/2026 09:30:00', 'FP');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0002061', 'MDD002', 'FP', 'D002', 1200, '', 0, 0, 1200, '260001', NULL, '1001', 'PROFESSIONAL FEE',
    '', '', '', '', '', '', 0, 0, 0, '', '03/11/2026 09:30:00', 'FP');
INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, Source, ReferenceNo, TransDate, PayorIDNum,
    TransCode, ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('260001', 'DELA CRUZ, JUAN', 2500, '1001', 'P', '', '', '03/11/2026', '260001', 'FP', 'D001', 'I', 'OR0002061', 'I',
    'Y', 'N', '03/11/2026 09:30:00');
INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, Source, ReferenceNo, TransDate, PayorIDNum,
    TransCode, ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('260001', 'DELA CRUZ, JUAN', 1200, '1001', 'P', '', '', '03/11/2026', '260001', 'FP', 'D002', 'I', 'OR0002061', 'I',
    'Y', 'N', '03/11/2026 09:30:00');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, TransactionCode, Status)
VALUES ('OR0002062', '03/11/2026 10:15:00', '03/11/2026', 1200, 1200, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO',
    'O', 'O', '1', NULL, '1', '1001', 'PROFESSIONAL FEE', 'OF', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0002062', 'MDD003', 'FP', 'D003', 1500, 'SC', 20, 300, 1200, 'O260001', NULL, '1001', 'PROFESSIONAL FEE',
    '', '', '', '', '', '', 0, 0, 0, '', '03/11/2026 10:15:00', 'FP');
INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, Source, TransDate, PayorIDNum, TransCode,
    ItemID, PatientType, RefNum, LineType, Quantity, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('O260001', 'NAVARRO, PEDRO', -300, '1001', 'P', 'CASH', '03/11/2026', 'CASH', 'SC', 'D003', 'O', 'OR0002062', 'FP', 1,
    'O', 'N', 'N', '03/11/2026 10:15:00');
INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, LineMark, Source, TransDate, PayorIDNum, TransCode,
    ItemID, PatientType, RefNum, LineType, Quantity, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('O260001', 'NAVARRO, PEDRO', 300, '1001', 'P', 'DS', 'H000103', '03/11/2026', 'O260001', 'SC', 'D003', 'O', 'OR0002062',
    'FP', 1, 'O', 'N', 'N', '03/11/2026 10:15:00');
INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, Source, TransDate, PayorIDNum, TransCode,
    ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('O260001', 'NAVARRO, PEDRO', 1500, '1001', 'P', 'CASH', '03/11/2026', 'CASH', 'FP', 'D003', 'O', 'OR0002062', 'O',
    'Y', 'N', '03/11/2026 10:15:00');
INSERT INTO billing..tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, LineMark, TransDate, PayorIDNum, TransCode,
    ItemID, PatientType, RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('O260001', 'NAVARRO, PEDRO', 1200, '1001', 'P', 'AR', '03/11/2026', 'O260001', 'FP', 'D003', 'O', 'OR0002062', 'O',
    'Y', 'N', '03/11/2026 10:15:00');

INSERT INTO billing..tbCashNextVoucher (NextVoucherNo) VALUES ('RF00000002');

-- What the refunds deduct and where they are paid: Dr. Reyes's fees carry
-- 12 % VAT and a 2 % capital-stock share; the in-patient 260001 is a house
-- case with a PHIC part of 500.00 per doctor's fee, 260002 a private case.
UPDATE BUILD_FILE..tbCoDoctor SET VatRate = 12, CapitalStock = 2, BankAccount = '0012-3456-78' WHERE DoctorID = 'D001';
UPDATE BUILD_FILE..tbCoDoctor SET VatRate = 0, CapitalStock = 0, BankAccount = '0098-7654-32' WHERE DoctorID = 'D002';
UPDATE BUILD_FILE..tbCoDoctor SET VatRate = 0, CapitalStock = 1, BankAccount = '0055-1212-90' WHERE DoctorID = 'D003';
UPDATE patient_Data..tbPatient SET CaseType = 'House Case', PHICPF = 500 WHERE IDNum = '260001';
UPDATE patient_Data..tbPatient SET CaseType = 'Private Case', PHICPF = 0 WHERE IDNum = '260002';
