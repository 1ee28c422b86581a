-- Reverses the lines of a card transaction: each line again with its
-- amounts negated.  1 transaction number.  Lines reversed once are not
-- reversed again.
SELECT raise_error(50014, 'The lines of ' || ?1 || ' are already reversed.')
    WHERE EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND TransactionType = 'REVERSAL');
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT RefNum, ChargeSlip, RevenueID, ItemID, -Amount, DiscountCode, DiscountPercent, -DiscountAmount, -NetAmount,
    RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, -CardDiscountAmount,
    CashPrice, CardDiscountPercent, Edition, tsql_getdate(), 'REVERSAL'
    FROM tbCashChargeSlips WHERE RefNum = ?1 ORDER BY LineID;
