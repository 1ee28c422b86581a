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
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, Status)
VALUES ('PR0000291I', '03/10/2026', '03/10/2026', 250.00, 250.00, '1001', '260001', 'H000101', 'DELA CRUZ, JUAN', 'CI', 'C');
INSERT INTO billing..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, Status)
VALUES ('PR0000292I', '03/11/2026', '03/11/2026', 1200.00, 1200.00, '1001', '260002', 'H000102', 'GARCIA, ELENA', 'CI', 'P');
