-- Scalar function: whether a line of a receipt is stored adjusted (1 receipt
-- number, 2 the line, its LineID as text, as an adjustment's FromCharge
-- names it): 1 when an adjustment of the receipt names the line, else 0.
-- Individual adjustment lists a line of no amount until it is adjusted, and
-- counts a posting done when every line it adjusted is.
SELECT EXISTS (SELECT 1 FROM tbCashChargeSlips a
               WHERE a.RefNum = ?1 AND a.TransactionType = 'ADJUSTMENT' AND a.FromCharge = ?2);
