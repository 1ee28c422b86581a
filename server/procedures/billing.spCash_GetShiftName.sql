-- The shift of a cashier's terminal record, by the text the shift lists show:
-- 1 the cashier's employee code.  No row when the cashier has no terminal
-- record or its shift is not on file.
SELECT s.ShiftSched AS Shift
    FROM tbCashReceiptTerminal t JOIN tbCashShift s ON s.ShiftNum = t.Shift
    WHERE t.TerminalID = ?1;
