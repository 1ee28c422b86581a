-- Receipts of 03/12/2026 whose lines or items can be taken back:
--   OR0001185I  DELA CRUZ, JUAN (cashier 1001): a pharmacy item with a senior
--               discount on the stock card (CS-PH-0311) and two laboratory
--               tests of one slip (CS-LB-0312), each paid from an assessment
--   OR0001186I  a walk-in, REYES, ANA (cashier 1001): a pharmacy item
--               discounted without a discount type (CS-PH-0313) and a test
--   OR0001187I  of the supervisor 2001, and OR0000188I of 1001 of 03/11/2026,
--               which a cashier's refund refuses.
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0001185I', '03/12/2026 11:10:00', '03/12/2026', 415, 415, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'I', 'CI',
    '1', '0001200', '1', '1001', 'PHARMACY, LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001185I', 'CS-PH-0311', 'PH', 'PH0002', 50, 'SC', 10, 5, 45, 'CS-PH-0311', '0001200', '1001', 'AMOXICILLIN 500MG',
    '', 'CR', 'ANC', 'Y', '260001', 'PH', 0, 0, 0, '', '03/12/2026 11:10:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001185I', 'CS-LB-0312', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0312', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', '260001', 'LB', 0, 0, 0, '', '03/12/2026 11:10:00', 'LB');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001185I', 'CS-LB-0312', 'LB', 'LB002', 120, '', 0, 0, 120, 'CS-LB-0312', '0001200', '1001', 'URINALYSIS',
    '', 'CR', 'ANC', 'Y', '260001', 'LB', 0, 0, 0, '', '03/12/2026 11:10:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', '260001', 'PH0002', '03/12/2026 11:10:00', 'PH', 'OR0001185I', 3, 0, 45, '1001', 'D', 'PH1', 'OPD',
    'CS-PH-0311', 'O', 'demo');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0001186I', '03/12/2026 11:30:00', '03/12/2026', 387.5, 387.5, '1001', 'CASH', '', 'REYES, ANA', 'CA', 'CA',
    '1', '0001200', '1', '1001', 'PHARMACY, LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001186I', 'CS-PH-0313', 'PH', 'PH0001', 150, '', 0, 12.5, 137.5, 'CS-PH-0313', '0001200', '1001',
    'PARACETAMOL 500MG', '', 'CR', 'ANC', 'Y', 'CASH', 'PH', 0, 0, 0, '', '03/12/2026 11:30:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001186I', 'CS-LB-0314', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0314', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', 'CASH', 'LB', 0, 0, 0, '', '03/12/2026 11:30:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0001', '03/12/2026 11:30:00', 'PH', 'OR0001186I', 2, 0, 137.5, '1001', 'D', 'PH1', 'OPD',
    'CS-PH-0313', 'O', 'demo');
INSERT INTO billing..tbCashTrans (RevenueID, RefNum, TransDate, Amount, Quantity, UserID, ItemID, DepartmentID, AssessID,
    ReferenceNo, DiscountCode, NetAmount, IDNum)
VALUES ('PH', 'OR0001186I', '03/12/2026', 150, 2, '1001', 'PH0001', 'PH', '9104', 'CS-PH-0313', '', 137.5, 'CASH');
INSERT INTO billing..tbCashTrans (RevenueID, RefNum, TransDate, Amount, Quantity, UserID, ItemID, DepartmentID, AssessID,
    ReferenceNo, DiscountCode, NetAmount, IDNum)
VALUES ('LB', 'OR0001186I', '03/12/2026', 250, 1, '1001', 'LB001', 'LB', '9105', 'CS-LB-0314', '', 250, 'CASH');

-- The assessment items the two receipts paid, and their requests.
INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, Description,
    Quantity, Amount, Status, ReceiptNum)
VALUES (9101, 'AS000311', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'PH', 'PH0002', 'AMOXICILLIN 500MG', 3, 50,
    'P', 'OR0001185I');
INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, Description,
    Quantity, Amount, Status, ReceiptNum)
VALUES (9102, 'AS000312', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 1, 250,
    'P', 'OR0001185I');
INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, Description,
    Quantity, Amount, Status, ReceiptNum)
VALUES (9103, 'AS000312', '03/12/2026', 'DELA CRUZ, JUAN', '260001', 'H000101', 'LB', 'LB002', 'URINALYSIS', 1, 120,
    'P', 'OR0001185I');
INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, Description,
    Quantity, Amount, Status, ReceiptNum)
VALUES (9104, 'AS000313', '03/12/2026', 'REYES, ANA', 'CASH', '', 'PH', 'PH0001', 'PARACETAMOL 500MG', 2, 150,
    'P', 'OR0001186I');
INSERT INTO billing..tbCashAssessment (LineID, RefNum, AssessDate, PayorName, IDNum, HospNum, RevenueID, ItemID, Description,
    Quantity, Amount, Status, ReceiptNum)
VALUES (9105, 'AS000314', '03/12/2026', 'REYES, ANA', 'CASH', '', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 1, 250,
    'P', 'OR0001186I');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID,
    RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES ('PH', 'OR0001185I', 'DELA CRUZ, JUAN', 50, 3, '1001', 'PH0002', 'PH', '', '9101', 'H000101', 'SC', 45, '03/12/2026');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID,
    RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES ('LB', 'OR0001185I', 'DELA CRUZ, JUAN', 250, 1, '1001', 'LB001', 'LB', '', '9102', 'H000101', '', 250, '03/12/2026');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID,
    RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES ('LB', 'OR0001185I', 'DELA CRUZ, JUAN', 120, 1, '1001', 'LB002', 'LB', '', '9103', 'H000101', '', 120, '03/12/2026');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID,
    RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES ('PH', 'OR0001186I', 'REYES, ANA', 150, 2, '1001', 'PH0001', 'PH', '', '9104', '', '', 137.5, '03/12/2026');
INSERT INTO billing..tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID, ItemID, SourceID,
    RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES ('LB', 'OR0001186I', 'REYES, ANA', 250, 1, '1001', 'LB001', 'LB', '', '9105', '', '', 250, '03/12/2026');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0001187I', '03/12/2026 12:00:00', '03/12/2026', 250, 250, '2001', 'CASH', '', 'LIM, ROSA', 'CA', 'CA',
    '1', '0001200', '1', '2001', 'LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001187I', 'CS-LB-0315', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0315', '0001200', '2001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', 'CASH', 'LB', 0, 0, 0, '', '03/12/2026 12:00:00', 'LB');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0000188I', '03/11/2026 15:00:00', '03/11/2026', 250, 250, '1001', 'CASH', '', 'TAN, LUIS', 'CA', 'CA',
    '1', '0001200', '1', '1001', 'LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000188I', 'CS-LB-0316', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0316', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', 'CASH', 'LB', 0, 0, 0, '', '03/12/2026 15:00:00', 'LB');
