-- Reverses one line of a stored receipt: a line of the amount given (the
-- line's amount negated) under the receipt number.  Values: 1 revenue code,
-- 2 receipt number, 3 the receipt the line came from, 4 hospital number,
-- 5 amount, 6 discount code, 7 DR/CR, 8 group, 9 ID number, 10 room, 11 MSS
-- mark, 12 line date, 13 particulars, 14 item, 15 source, 16 charge slip;
-- a cancellation adds 17 gross amount, 18 discount amount, 19 discount
-- percent, 20 card discount, 21 cash price, 22 card discount percent, as
-- stored on the line (the reversal negates the amounts).
SELECT raise_error(50005, 'Receipt ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?2, ?16, ?1, ?14,
    CASE WHEN ?17 IS NULL THEN CAST(?5 AS REAL) ELSE -CAST(?17 AS REAL) END, ?6, IFNULL(CAST(?19 AS INTEGER), 0),
    -CAST(IFNULL(?18, 0) AS REAL), CAST(?5 AS REAL), ?3, m.PrincipalOR, m.UserID, ?13, ?11, ?7, ?8, '', ?9,
    ?15, -CAST(IFNULL(?20, 0) AS REAL), CAST(IFNULL(?21, 0) AS REAL), CAST(IFNULL(?22, 0) AS REAL), '',
    todate(NULLIF(?12, '')), 'REVERSAL'
    FROM tbCashORMaster m WHERE m.RefNum = ?2;
