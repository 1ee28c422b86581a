-- Receipt maintenance: the principal ORs of both demo cashiers with a receipt
-- under each (stored with their lines, as the receipt save stores them), and an in-patient whose deposit exceeds his bill.  The demo
-- doctors already carry their withholding rates.
INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate, Shift) VALUES ('0001201', '03/12/2026', '1001', NULL, '1');
INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate, Shift) VALUES ('0002300', '03/12/2026', '2001', '03/13/2026', '2');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Status)
VALUES ('OR0000310I', '03/12/2026 08:40:00', '03/12/2026', 450, 450, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO',
    'O', 'C', '1', '0001200', '1', '1001', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000310I', 'CS-XR-0311', 'XR', 'XR001', 450, '', 0, 0, 450, 'O260001', '0001200', '1001', 'CHEST PA',
    '', '', '', '', '', '', 0, 0, 0, '', '03/12/2026 08:40:00', 'XR');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Status)
VALUES ('OR0000311I', '03/12/2026 15:10:00', '03/12/2026', 820, 820, '2001', 'CASH', '', 'VILLANUEVA, ROSA',
    'O', 'C', '2', '0002300', '2', '2001', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000311I', 'CS-LB-0312', 'LB', 'LB001', 250, '', 0, 0, 250, 'CASH', '0002300', '2001', 'COMPLETE BLOOD COUNT',
    '', '', '', '', '', '', 0, 0, 0, '', '03/12/2026 15:10:00', 'LB');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000311I', 'CS-LB-0312', 'LB', 'LB002', 120, '', 0, 0, 120, 'CASH', '0002300', '2001', 'URINALYSIS',
    '', '', '', '', '', '', 0, 0, 0, '', '03/12/2026 15:10:00', 'LB');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000311I', 'CS-XR-0313', 'XR', 'XR001', 450, '', 0, 0, 450, 'CASH', '0002300', '2001', 'CHEST PA',
    '', '', '', '', '', '', 0, 0, 0, '', '03/12/2026 15:10:00', 'XR');

INSERT INTO patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Address) VALUES ('H000104', 'TORRES', 'LUIS', 'MENDOZA', '3 Quay Street, Port Elling');
INSERT INTO patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate, BillingDate, DcrDate, DcrTime, AccountNum) VALUES ('260003', 'H000104', '110-A', '03/06/2026', '03/12/2026', NULL, NULL, NULL);
INSERT INTO billing..tbCashHospitalBill (IDNum, AccountNum, TotalBill, SummarizedBill) VALUES ('260003', '', 15000, 15000);
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, PaymentFor, Status)
VALUES ('OR0000312I', '03/06/2026 10:00:00', '03/06/2026', 20000, 20000, '1001', '260003', 'H000104', 'TORRES, LUIS',
    'I', 'D', '1', '0001200', '1', '1001', 'DEPOSIT', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000312I', 'DEPOSIT', 'DE', '', 20000, '', 0, 0, 20000, '260003', '0001200', '1001', 'DEPOSIT ON ACCOUNT',
    '', '', '', '', '', '', 0, 0, 0, '', '03/06/2026 10:00:00', 'DE');
INSERT INTO billing..tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, TransDate, PayorIDNum, TransCode, PatientType,
    RefNum, PaymentLetter, FirstMark, SecondMark, PostedAt)
VALUES ('260003', 'TORRES, LUIS', 20000, '1001', 'D', '03/06/2026', '260003', 'DE', 'I', 'OR0000312I', 'D', 'N', 'N',
    '03/06/2026 10:00:00');

