-- Stores one line of an official receipt.  Values in order: 1 receipt number,
-- 2 slip reference, 3 revenue (transaction) code of the line, 4 item ID, 5 gross amount, 6 discount code,
-- 7 discount percent, 8 discount amount, 9 net amount, 10 reference number,
-- 11 principal OR, 12 user, 13 particulars, 14 MSS mark, 15 debit/credit mark,
-- 16 group, 17 from-charge mark, 18 patient ID, 19 source ID, 20 card discount
-- amount, 21 cash price, 22 card discount percent, 23 edition letter (the
-- UVAK edition's; empty for the others).  Called through its entry
-- points, spCash_SaveChargeSlips4 and spCash_SaveChargeSlips4_ZEL.
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, TransactionType, ItemID, Amount, DiscountCode,
    DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr,
    GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition,
    TransDate)
VALUES (?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22,
    ?23, tsql_getdate());
