-- Stored documents of 03/12/2026 to reverse: the temporary receipt
-- PR0000293I to post as an OR (a pharmacy item on the stock card and a
-- laboratory test), the official receipt OR0001199I to cancel, adjust or
-- correct (the same two kinds of line), and the card transactions CC000101
-- (open) and CC000102 (already cancelled).
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('PR0000293I', '03/12/2026 08:40:00', '03/12/2026', 340, 340, '1001', 'CASH', '', 'REYES, ANA', 'CA', 'CA', '1',
    '0001200', '1', '1001', 'PHARMACY, LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('PR0000293I', 'CS-PH-0301', 'PH', 'PH0001', 90, '', 0, 0, 90, 'CS-PH-0301', '0001200', '1001', 'PARACETAMOL 500MG',
    '', 'CR', 'ANC', 'Y', 'CASH', 'PH', 0, 0, 0, '', '03/12/2026 08:40:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('PR0000293I', 'CS-LB-0302', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0302', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', 'CASH', 'LB', 0, 0, 0, '', '03/12/2026 08:40:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0001', '03/12/2026 08:40:00', 'PH', 'PR0000293I', 2, 0, 90, '1001', 'D', 'PH1', 'OPD',
    'CS-PH-0301', 'O', 'demo');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom,
    PaymentType, PrintType, Shift, PrincipalOR, Batch, EncodedBy, Particulars, Status)
VALUES ('OR0001199I', '03/12/2026 09:05:00', '03/12/2026', 295, 295, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'I', 'CI',
    '1', '0001200', '1', '1001', 'PHARMACY, LABORATORY', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001199I', 'CS-PH-0303', 'PH', 'PH0002', 50, 'SC', 10, 5, 45, 'CS-PH-0303', '0001200', '1001', 'AMOXICILLIN 500MG',
    '', 'CR', 'ANC', 'Y', '260001', 'PH', 0, 0, 0, '', '03/12/2026 09:05:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001199I', 'CS-LB-0304', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0304', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', '260001', 'LB', 0, 0, 0, '', '03/12/2026 09:05:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0002', '03/12/2026 09:05:00', 'PH', 'OR0001199I', 3, 0, 45, '1001', 'D', 'PH1', 'OPD',
    'CS-PH-0303', 'O', 'demo');

INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, Payor, Particulars,
    EncodedBy, ORNumber, Status)
VALUES ('CC000101', 'VISA', '03/12/2026 10:15:00', 340, '1001', '260002', '', 'GARCIA, ELENA', 'PHARMACY, LABORATORY',
    '1001', '', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('CC000101', 'CS-PH-0305', 'PH', 'PH0001', 90, '', 0, 0, 90, 'CS-PH-0305', '0001200', '1001', 'PARACETAMOL 500MG',
    '', 'CR', 'ANC', 'Y', '260002', 'PH', 0, 0, 0, '', '03/12/2026 10:15:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('CC000101', 'CS-LB-0306', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0306', '0001200', '1001', 'COMPLETE BLOOD COUNT',
    '', 'CR', 'ANC', 'Y', '260002', 'LB', 0, 0, 0, '', '03/12/2026 10:15:00', 'LB');
INSERT INTO INVENTORY..tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity, UnitCost,
    Amount, UserID, DrCr, LocationID, PatientClass, ChargeSlip, Status, PostedBy)
VALUES ('PH', 'CASH', 'CASH', 'PH0001', '03/12/2026 10:15:00', 'PH', 'CC000101', 2, 0, 90, '1001', 'D', 'PH1', 'OPD',
    'CS-PH-0305', 'O', 'demo');
INSERT INTO billing..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, Payor, Particulars,
    EncodedBy, ORNumber, Status, CancelKind)
VALUES ('CC000102', 'MASTERCARD', '03/12/2026 11:30:00', 120, '1001', 'CASH', '', 'SANTOS, ROSA', 'LABORATORY', '1001', '',
    'C', 'C');
