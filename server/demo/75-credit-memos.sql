-- Items coming back, for the credit memo screens: the official receipt
-- OR0000650I of 03/06/2026 (ten tablets of paracetamol at 1,000.00 less a
-- discount of 100.00, three vials of cefuroxime at 1,500.00 and a laboratory
-- test), six of its tablets already returned on credit memo CM41, and three
-- credit advices: CA0000101 two of the vials (pharmacy), CA0000102 the
-- laboratory test (another revenue) and CA0000103 one already processed.
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0000650I', '03/06/2026 10:20:00', '03/06/2026', 2650, 2650, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'I',
    'CI', '1', '0000650', '1', '1001', 'PHARMACY, LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000650I', 'CS-PH-0281', 'PH', 'PH0001', 1000, 'SC', 10, 100, 900, 'CS-PH-0281', '0000650', '1001',
    'PARACETAMOL 500MG', '', 'CR', 'ANC', 'Y', '260001', 'PH', 0, 0, 0, '', '03/06/2026 10:20:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000650I', 'CS-PH-0281', 'PH', 'PH0003', 1500, '', 0, 0, 1500, 'CS-PH-0281', '0000650', '1001',
    'CEFUROXIME 750MG VIAL', '', 'CR', 'ANC', 'Y', '260001', 'PH', 0, 0, 0, '', '03/06/2026 10:20:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0000650I', 'CS-LB-0282', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0282', '0000650', '1001',
    'COMPLETE BLOOD COUNT', '', 'CR', 'ANC', 'Y', '260001', 'LB', 0, 0, 0, '', '03/06/2026 10:20:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0001', '03/06/2026 10:20:00', 'PH', 'OR0000650I', 10, 0, 900, '1001', 'D', 'PH1', 'IPD',
    'CS-PH-0281', 'O', 'demo');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0003', '03/06/2026 10:20:00', 'PH', 'OR0000650I', 3, 0, 1500, '1001', 'D', 'PH1', 'IPD',
    'CS-PH-0281', 'O', 'demo');
-- The memo's six tablets came back from the receipt's sale of PH0001.
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy, SaleID)
SELECT 'PH', 'CM', 'CASH', 'PH0001', '03/07/2026 09:00:00', 'PH', 'OR0000650I', -6, 0, -540, '1001', 'C', 'PH1',
    'IPD', 'CS-PH-0281', 'O', 'demo', min(StockCardID)
    FROM INVENTORY..tbStockCard WHERE RefNum = 'OR0000650I' AND ItemID = 'PH0001' AND Quantity > 0;
INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, IDNum, HospNum, PatientName,
    RevenueID, ItemID, Description, Quantity, Amount, UserID, Status)
VALUES ('CM41', 'OR0000650I', '03/06/2026', '03/07/2026', '260001', 'H000101', 'DELA CRUZ, JUAN', 'PH', 'PH0001', 'PARACETAMOL 500MG', 6,
    540, '1001', '');

INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, ItemID, Quantity, RecordStatus)
VALUES ('CA0000101', 'DELA CRUZ, JUAN', 'PH', 'OR0000650I', 'CS-PH-0281', 'PH0003', 2, '');
INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, ItemID, Quantity, RecordStatus)
VALUES ('CA0000102', 'DELA CRUZ, JUAN', 'LB', 'OR0000650I', 'CS-LB-0282', 'LB001', 1, '');
INSERT INTO billing..tbCashCreditAdvice (CANumber, Payee, RevenueID, RefNum, ChargeSlip, ItemID, Quantity, RecordStatus)
VALUES ('CA0000103', 'DELA CRUZ, JUAN', 'PH', 'OR0000650I', 'CS-PH-0281', 'PH0001', 1, 'P');
