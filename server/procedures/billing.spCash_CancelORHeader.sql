-- The header of a receipt being cancelled: kept, marked cancelled ("C", the
-- kind "C"), with who did it and when.  Values: 1 receipt number,
-- 2 user.  A receipt not on file, cancelled or posted is refused.
SELECT raise_error(50010, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50011, ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND Status IN ('C', 'P'));
-- A receipt whose doctor's fee a refund voucher pays is not given back
-- whole: the fee is paid to its doctor until the voucher is recalled.
SELECT raise_error(50070, v.Refusal) FROM vwFeeVouchers v WHERE v.RefNum = ?1 LIMIT 1;
UPDATE tbCashORMaster SET Status = 'C', CancelKind = 'C', CancelledBy = ?2, CancelDate = tsql_getdate()
    WHERE RefNum = ?1;
-- A receipt paid by card takes its card payment with it: the card
-- transaction is marked as the card transaction cancellation marks it, so
-- that neither the card reports nor the next card batch count it.
UPDATE tbCashCardMaster SET Status = 'C', CancelKind = 'C', CancelDate = tsql_getdate()
    WHERE RefNum = ?1 AND IFNULL(Status, '') <> 'C';
