-- Reverses the lines of a card transaction: each of its own lines again,
-- its amounts negated, at what it still holds.  1 transaction number.  A
-- line is reversed while it still stands, at what it stands at
-- (fn_LineStands), as of the moment the transaction was closed (HeldOpen:
-- its header, cancelled first, closed it).  A line nothing was given back
-- of comes back with its own amounts and discounts; one of which a credit
-- memo took part back (vwHeldLines) at what it stands at, without a
-- discount; one with nothing left not at all, so that nothing is given back
-- twice.  Lines reversed once are not reversed again.
SELECT raise_error(50014, 'The lines of ' || ?1 || ' are already reversed.')
    WHERE EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND TransactionType = 'REVERSAL');
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT l.RefNum, l.ChargeSlip, l.RevenueID, l.ItemID,
    CASE WHEN h.GivenBack = 0 THEN -l.Amount ELSE -h.Stands END, l.DiscountCode,
    l.DiscountPercent, CASE WHEN h.GivenBack = 0 THEN -l.DiscountAmount ELSE 0 END,
    CASE WHEN h.GivenBack = 0 THEN -l.NetAmount ELSE -h.Stands END,
    l.RefNo, l.PrincipalOR, l.UserID, l.Particulars, l.MSS, l.DrCr, l.GroupCode, l.FromCharge, l.IDNum, l.SourceID,
    CASE WHEN h.GivenBack = 0 THEN -l.CardDiscountAmount ELSE 0 END, l.CashPrice, l.CardDiscountPercent, l.Edition,
    tsql_getdate(), 'REVERSAL'
    FROM (SELECT v.LineID, v.GivenBack,
                 tsql_udf('billing', 'fn_LineStands', v.NetAmount, v.GivenBack, 0, v.HeldOpen) AS Stands
          FROM vwHeldLines v WHERE v.RefNum = ?1) h
    JOIN tbCashChargeSlips l ON l.LineID = h.LineID
    WHERE h.Stands IS NOT NULL
    ORDER BY l.LineID;
