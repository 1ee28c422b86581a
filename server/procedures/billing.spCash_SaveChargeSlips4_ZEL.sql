-- Stores one line of an official receipt for the UVAK edition: the values of
-- spCash_SaveChargeSlips4 followed by the edition letter (23).
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, TransactionType, ItemID, Amount, DiscountCode,
    DiscountPercent, DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr,
    GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition,
    TransDate)
VALUES (?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22,
    ?23, tsql_getdate());
