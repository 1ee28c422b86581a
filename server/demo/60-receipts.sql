-- Official receipts issued on 03/10/2026 under the principal OR 0001200 of
-- Maria Santos (1001), stored as the receipt save stores them, to inquire
-- into, reprint and list:
--   OR0001195I  cash, two slips (one of two lines), DELA CRUZ, JUAN
--   OR0001196I  cash and check, pharmacy and a partial payment, with a senior discount, GARCIA, ELENA
--   OR0001197I  cancelled
--   OR0001198I  card, batch 2, NAVARRO, PEDRO
-- plus the cash position of 03/09/2026 (brought forward to 03/10/2026) and
-- the credit memo CM0000012 on OR0001195I.
INSERT INTO billing..tbCashPrincipalOR (PrincipalOR, ReportDate, UserID, RemitDate, Shift) VALUES ('0001200', '03/10/2026', '1001', '03/11/2026', '1');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO, PMOAmount,
    UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch, EncodedBy, Particulars,
    TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount, Edition, Status, CancelDate)
VALUES ('OR0001195I', '03/10/2026 09:12:00', '03/10/2026', 820, 820, '', '', 0, '', 0,
    '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'I', 'CI', 'LABORATORY, X-RAY', '1', '0001200', '1', '1001', 'LABORATORY, X-RAY',
    'CI', NULL, '', '', NULL, 0, 1000, 180, '', '', NULL);
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001195I', 'CS-LB-0101', 'LB', 'LB001', 250, '', 0, 0, 250, 'CS-LB-0101', '0001200', '1001', 'LABORATORY', '', 'CR', 'ANC', 'Y',
    '260001', 'LB', 0, 0, 0, '', '03/10/2026 09:12:00', 'LB');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001195I', 'CS-LB-0101', 'LB', 'LB002', 120, '', 0, 0, 120, 'CS-LB-0101', '0001200', '1001', 'URINALYSIS', '', 'CR', 'ANC', 'Y',
    '260001', 'LB', 0, 0, 0, '', '03/10/2026 09:12:00', 'LB');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001195I', 'CS-XR-0102', 'XR', 'XR001', 450, '', 0, 0, 450, 'CS-XR-0102', '0001200', '1001', 'X-RAY', '', 'CR', 'ANC', 'Y',
    '260001', 'XR', 0, 0, 0, '', '03/10/2026 09:12:00', 'XR');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO, PMOAmount,
    UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch, EncodedBy, Particulars,
    TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount, Edition, Status, CancelDate)
VALUES ('OR0001196I', '03/10/2026 10:40:00', '03/10/2026', 1160.20, 160.20, '0012345', 'HARBOR SAVINGS BANK', 1000, '', 0,
    '1001', '260002', 'H000102', 'GARCIA, ELENA', 'I', 'CI', 'PHARMACY, PARTIAL PAYMENT', '1', '0001200', '1', '1001', 'PHARMACY, PARTIAL PAYMENT',
    'CI', '03/10/2026', '', '', NULL, 0, 160.20, 0, '', '', NULL);
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001196I', 'PH-0000457', 'PH', 'PH0021', 200.25, 'SC', 20, 40.05, 160.20, 'PH-0000457', '0001200', '1001', 'PHARMACY', '', 'CR', 'ANC', 'Y',
    '260002', 'PH', 0, 200.25, 0, '', '03/10/2026 10:40:00', 'PH');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001196I', 'PP-260002', 'PP', '', 1000, '', 0, 0, 1000, '', '0001200', '1001', 'PARTIAL PAYMENT', '', 'DR', 'DEP', 'N',
    '260002', 'PP', 0, 0, 0, '', '03/10/2026 10:40:00', 'PP');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO, PMOAmount,
    UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch, EncodedBy, Particulars,
    TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount, Edition, Status, CancelDate)
VALUES ('OR0001197I', '03/10/2026 11:05:00', '03/10/2026', 120, 120, '', '', 0, '', 0,
    '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', 'O', 'CO', 'LABORATORY', '1', '0001200', '1', '1001', 'LABORATORY',
    'CO', NULL, '', '', NULL, 0, 120, 0, '', 'C', '03/10/2026');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001197I', 'CS-LB-0105', 'LB', 'LB002', 120, '', 0, 0, 120, 'CS-LB-0105', '0001200', '1001', 'LABORATORY', '', 'CR', 'ANC', 'Y',
    'O260001', 'LB', 0, 0, 0, '', '03/10/2026 11:05:00', 'LB');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO, PMOAmount,
    UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch, EncodedBy, Particulars,
    TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount, Edition, Status, CancelDate)
VALUES ('OR0001198I', '03/10/2026 13:30:00', '03/10/2026', 450, 0, '', '', 0, '', 0,
    '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', 'O', 'CO', 'X-RAY', '1', '0001200', '2', '1001', 'X-RAY',
    'CO', NULL, 'VISA', 'A77821', '03/10/2026', 450, 0, 0, '', '', NULL);
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent, DiscountAmount,
    NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice,
    CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('OR0001198I', 'CS-XR-0106', 'XR', 'XR001', 450, '', 0, 0, 450, 'CS-XR-0106', '0001200', '1001', 'X-RAY', '', 'CR', 'ANC', 'Y',
    'O260001', 'XR', 0, 0, 0, '', '03/10/2026 13:30:00', 'XR');

INSERT INTO billing..tbCashPosition (ReportDate, Balance, ReceiptSeries, ReceiptAmount, ReceiptNotes, CheckSeries, CheckAmount, Notes, NetCash, SavedAt)
VALUES ('03/09/2026', 4000, 'OR0001180I - OR0001194I', 2350.75, '', '000811', 1350.75, 'Remitted to the head cashier.', 5000, '03/09/2026 17:00:00');

INSERT INTO billing..tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, IDNum, HospNum, PatientName, RevenueID, ItemID, Description, Quantity, Amount, UserID, Status)
VALUES ('CM0000012', 'OR0001195I', '03/10/2026', '03/11/2026', '260001', 'H000101', 'DELA CRUZ, JUAN', 'LB', 'LB002', 'URINALYSIS', 1, 120, '1001', '');
