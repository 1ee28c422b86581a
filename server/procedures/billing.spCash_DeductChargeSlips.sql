-- A charge slip of a receipt lowered by the refunded items of it: a refund
-- line of the slip with the amounts negated, after the slip's own lines.
-- Values: 1 receipt number, 2 charge slip, 3 amount, 4 discount, 5 net.
-- A slip the receipt did not pay is refused.
SELECT raise_error(50032, 'Charge slip ' || ?2 || ' is not on receipt ' || ?1 || '.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND ChargeSlip = ?2
                          AND IFNULL(TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'));
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?1, ?2, c.RevenueID, '', -CAST(?3 AS REAL), c.DiscountCode, 0, -CAST(?4 AS REAL), -CAST(?5 AS REAL), c.RefNo,
    c.PrincipalOR, c.UserID, 'REFUND', c.MSS, c.DrCr, c.GroupCode, '', c.IDNum, c.SourceID, 0, 0, 0, '',
    tsql_getdate(), 'REFUND'
    FROM tbCashChargeSlips c
    WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
    ORDER BY c.LineID LIMIT 1;
