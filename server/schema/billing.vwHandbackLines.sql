-- A receipt's handback lines: the lines a refund or a line adjustment wrote
-- (tbCashRefunds), each naming in FromCharge the line it gives back.  The
-- one home of that test: what a line still holds, and the handbacks a
-- temporary receipt takes to the official receipt it is posted as, read
-- them here.  A plain filter of the table, so that SQLite flattens it into
-- the reader's statement and a receipt's lines are sought by the receipt's
-- index as from the table.
CREATE VIEW vwHandbackLines AS
SELECT * FROM tbCashChargeSlips
WHERE TransactionType IN ('REFUND', 'ADJUSTMENT');
