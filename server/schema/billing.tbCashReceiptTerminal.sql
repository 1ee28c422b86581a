-- Each cashier's receipt counters and suffixes, keyed by the cashier's employee code
-- (spCash_UpdateReceipt3).
CREATE TABLE tbCashReceiptTerminal (
    TerminalID varchar(20) PRIMARY KEY,
    ORFrom int,
    ORTo int,
    ORNumber int,
    Suffix varchar(5),
    PrinORNumber varchar(20),
    Batch varchar(5),
    CashierName varchar(100),
    ReceiptType varchar(5),
    PRNumber int,
    DiagnosticNumber int,
    ManualORNumber int,
    ManualSuffix varchar(5),
    ORNumberV int,
    SuffixV varchar(5),
    Shift varchar(5)
);
