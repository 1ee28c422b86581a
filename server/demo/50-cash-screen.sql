-- What the cash-transaction screen lists: cards, banks, and temporary
-- receipts of the demo cashier to apply to a payment (one open, one
-- cancelled, one already posted as an OR).
INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('01', 'VISA', 'A');
INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('02', 'MASTERCARD', 'A');
INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('03', 'DINERS CLUB', 'I');
INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status) VALUES ('04', 'BANCNET', 'A');

INSERT INTO build_file..tbcobank (BankID, Description) VALUES ('001', 'PORT ELLING SAVINGS BANK');
INSERT INTO build_file..tbcobank (BankID, Description) VALUES ('002', 'HARBOUR COMMERCIAL BANK');
INSERT INTO build_file..tbcobank (BankID, Description) VALUES ('003', 'FIRST PROVINCIAL BANK');

INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, Status)
VALUES ('PR0000290I', '03/10/2026', '03/10/2026', 500.00, 500.00, '1001', 'O260001', 'H000103', 'NAVARRO, PEDRO', 'CA', '');
INSERT INTO billing..tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
    CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
VALUES ('PR0000290I', 'ER-0290', 'ER', 'ER001', 500, '', 0, 0, 500, 'O260001', NULL, '1001', 'EMERGENCY ROOM FEE',
    '', '', '', '', '', '', 0, 0, 0, '', '03/10/2026 00:00:00', 'ER');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, Status)
VALUES ('PR0000291I', '03/10/2026', '03/10/2026', 250.00, 250.00, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'CI', 'C');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, Status)
VALUES ('PR0000292I', '03/11/2026', '03/11/2026', 1200.00, 1200.00, '1001', '260002', 'H000102', 'GARCIA, ELENA', 'CI', 'P');
