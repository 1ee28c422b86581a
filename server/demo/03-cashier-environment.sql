-- The shifts of the demo hospital and the terminal records of the demo
-- cashier (1001) and the supervisor (2001), each with a receipt series of its
-- own, so that the environment dialog opens with counters to confirm.
INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('1', 6, 14, '1st Shift (6:00 AM - 2:00 PM)', 'I');
INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('2', 14, 22, '2nd Shift (2:00 PM - 10:00 PM)', 'I');
INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('3', 22, 6, '3rd Shift (10:00 PM - 6:00 AM)', 'I');
-- The office shift is not of the edition's type: the edition's lists leave it out.
INSERT INTO billing..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched, ShiftType) VALUES ('4', 8, 17, 'Office Hours (8:00 AM - 5:00 PM)', NULL);

INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, CashierName,
    ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift)
VALUES ('1001', 0, 99999999, 1201, 'I', '0001200', '1', 'Maria L. Santos', 'A', 301, 0, 801, 'I', 0, 'V', '1');
INSERT INTO billing..tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, PrinORNumber, Batch, CashierName,
    ReceiptType, PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, ORNumberV, SuffixV, Shift)
VALUES ('2001', 0, 99999999, 2401, 'I', '0002400', '2', 'Ramon D. Cruz', 'A', 501, 0, 901, 'I', 0, 'V', '2');
