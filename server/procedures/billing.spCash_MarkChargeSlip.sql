-- Marks a charge slip paid by a receipt.  Values: 1 slip number, 2 receipt
-- number.  A slip that another receipt has already paid is refused, so that
-- two cashiers who brought in the same slip cannot both collect it.
SELECT raise_error(50003, 'Charge slip ' || ?1 || ' is already paid.')
    WHERE EXISTS (SELECT 1 FROM billing.tbCashChargeSlipMaster WHERE SlipNum = ?1 AND Status = 'P');
UPDATE billing.tbCashChargeSlipMaster SET Status = 'P', RefNum = ?2 WHERE SlipNum = ?1;
