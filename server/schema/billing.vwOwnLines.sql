-- A receipt's own lines: what it was paid for, not the lines that reverse,
-- adjust or refund them (which name the line they give back in
-- FromCharge).  The one home of that test: every view and procedure that
-- asks for a receipt's own lines reads them here.  A plain filter of the
-- table, so that SQLite flattens it into the reader's statement and a
-- receipt's lines are sought by the receipt's index as from the table.
CREATE VIEW vwOwnLines AS
SELECT * FROM tbCashChargeSlips
WHERE IFNULL(TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND');
