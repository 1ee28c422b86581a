-- Stores a cashier's terminal record: 1 terminal (employee code), 2 first and
-- 3 last OR number of the range, 4 next OR number, 5 OR suffix, 6 principal OR,
-- 7 batch, 8 cashier name, 9 receipt type, 10 next PR number, 11 diagnostic
-- number, 12 next manual OR number, 13 manual suffix, 14 next VAT OR number,
-- 15 VAT suffix, 16 shift.  The counters may arrive with blanks around them.
-- An empty shift keeps the one on record: the shift is the cashier's from
-- her log-in, which the handbacks she makes are booked in, and a save that
-- names none (as a terminal of the release before sends it) leaves it so.
INSERT OR REPLACE INTO tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber,
    Batch, CashierName, ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV,
    SuffixV, Shift)
VALUES (?1, CAST(trim(?2) AS INTEGER), CAST(trim(?3) AS INTEGER), CAST(trim(?4) AS INTEGER), ?5, ?6,
    ?7, ?8, ?9, CAST(trim(?10) AS INTEGER), CAST(trim(?11) AS INTEGER), CAST(trim(?12) AS INTEGER), ?13,
    CAST(trim(?14) AS INTEGER), ?15,
    coalesce(NULLIF(?16, ''), (SELECT t.Shift FROM tbCashReceiptTerminal t WHERE t.TerminalID = ?1)));
