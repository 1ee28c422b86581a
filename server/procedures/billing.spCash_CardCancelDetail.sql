-- Reverses the lines of a card transaction: each of its own lines again,
-- its amounts negated, at what it still holds.  1 transaction number.  A
-- line of which a credit memo took part back (vwHeldLines) is reversed at
-- what is left of it, without a discount, and one with nothing left is not
-- reversed, so that nothing is given back twice: a line is reversed while it
-- still stands (fn_LineStands) at what it held as the transaction was
-- closed (HeldOpen: its header, cancelled first, closed it).  Lines
-- reversed once are not reversed again.
SELECT raise_error(50014, 'The lines of ' || ?1 || ' are already reversed.')
    WHERE EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND TransactionType = 'REVERSAL');
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT l.RefNum, l.ChargeSlip, l.RevenueID, l.ItemID,
    CASE WHEN h.GivenBack = 0 THEN -l.Amount ELSE -(l.NetAmount - h.GivenBack) END, l.DiscountCode,
    l.DiscountPercent, CASE WHEN h.GivenBack = 0 THEN -l.DiscountAmount ELSE 0 END,
    CASE WHEN h.GivenBack = 0 THEN -l.NetAmount ELSE -(l.NetAmount - h.GivenBack) END,
    l.RefNo, l.PrincipalOR, l.UserID, l.Particulars, l.MSS, l.DrCr, l.GroupCode, l.FromCharge, l.IDNum, l.SourceID,
    CASE WHEN h.GivenBack = 0 THEN -l.CardDiscountAmount ELSE 0 END, l.CashPrice, l.CardDiscountPercent, l.Edition,
    tsql_getdate(), 'REVERSAL'
    FROM vwHeldLines h JOIN tbCashChargeSlips l ON l.LineID = h.LineID
    WHERE h.RefNum = ?1
      AND tsql_udf('billing', 'fn_LineStands', h.NetAmount, h.GivenBack, 0, h.HeldOpen) IS NOT NULL
    ORDER BY l.LineID;
