-- The header of a receipt being cancelled or adjusted: kept, marked
-- cancelled ("C", of the kind given), with who did it and when.  Values:
-- 1 receipt number, 2 user, 3 the kind of the cancellation ("C" cancelled,
-- "A" adjusted).  A receipt not on file, cancelled or posted is refused.
-- Called through its entry points, spCash_CancelORHeader and
-- spCash_AdjustORHeader, which give the kind.
SELECT raise_error(50010, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50011, ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND Status IN ('C', 'P'));
-- A receipt whose doctor's fee a refund voucher pays is not given back
-- whole: the fee is paid to its doctor until the voucher is recalled.
SELECT raise_error(50070, v.Refusal) FROM vwFeeVouchers v WHERE v.RefNum = ?1 LIMIT 1;
-- The handback is booked in the shift of the user's terminal (the
-- receipt's own when the user has none), as a line's adjustment is: given
-- back by another cashier or in another shift than the one who took it, it
-- keeps that shift (CancelShift), and the day's reports book the receipt in
-- the drawer that took it and the handback in the one that gave it back; in
-- the same drawer the receipt is void there, and keeps none.
UPDATE tbCashORMaster SET Status = 'C', CancelKind = ?3, CancelledBy = ?2, CancelDate = tsql_getdate(),
    CancelShift = (SELECT CASE WHEN s.Shift <> IFNULL(tbCashORMaster.Shift, '')
                                    OR ?2 <> IFNULL(tbCashORMaster.UserID, '') THEN s.Shift END
                   FROM (SELECT COALESCE((SELECT NULLIF(t.Shift, '') FROM tbCashReceiptTerminal t
                                          WHERE t.TerminalID = ?2), tbCashORMaster.Shift, '') AS Shift) s)
    WHERE RefNum = ?1;
-- A receipt paid by card takes its card payment with it: the card
-- transaction is marked as the card transaction cancellation marks it, so
-- that neither the card reports nor the next card batch count it.
UPDATE tbCashCardMaster SET Status = 'C', CancelKind = ?3, CancelDate = tsql_getdate()
    WHERE RefNum = ?1 AND IFNULL(Status, '') <> 'C';
