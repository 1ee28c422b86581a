-- A receipt's own lines: what it was paid for, not the lines that reverse,
-- adjust or refund them (which name the line they give back in
-- FromCharge).  The one home of that test: every view and procedure that
-- asks for a receipt's own lines reads them here.  A plain filter of the
-- table, so that SQLite flattens it into the reader's statement and a
-- receipt's lines are sought by the receipt's index as from the table.
-- The kinds are compared one by one rather than as a list: SQLite builds a
-- list of three or more into a table of its own each time a statement runs,
-- at every place the view is read (a rule of the books' check reads it up to
-- a dozen times), and that table cost more than the rows read.
CREATE VIEW vwOwnLines AS
SELECT * FROM tbCashChargeSlips
WHERE IFNULL(TransactionType, '') <> 'REVERSAL' AND IFNULL(TransactionType, '') <> 'ADJUSTMENT'
  AND IFNULL(TransactionType, '') <> 'REFUND';
