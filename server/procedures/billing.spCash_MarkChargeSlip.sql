-- Marks a charge slip paid by a receipt.  Values: 1 slip number, 2 receipt
-- number.  Only a slip still unpaid on file is marked, as the cashier's load
-- found it: one that another receipt paid in the meantime (two cashiers who
-- brought in the same slip), that the cost centre revoked or that expired is
-- refused, and so is a number that names no slip on file, so that a loaded
-- line never stores a slip nobody marked.
SELECT raise_error(50003, 'Charge slip ' || ?1 || ' is not on file. Please load the slip again.')
    WHERE NOT EXISTS (SELECT 1 FROM billing.tbCashChargeSlipMaster WHERE SlipNum = ?1);
SELECT raise_error(50003, 'Charge slip ' || ?1 || CASE Status
                              WHEN 'P' THEN ' is already paid by ' || IFNULL(NULLIF(RefNum, ''), 'another receipt')
                              WHEN 'R' THEN ' was revoked by the cost center'
                              WHEN 'E' THEN ' is already expired'
                              ELSE ' is not open for payment' END
                          || '. Please remove it from this receipt.')
    FROM billing.tbCashChargeSlipMaster WHERE SlipNum = ?1 AND IFNULL(Status, '') <> '';
UPDATE billing.tbCashChargeSlipMaster SET Status = 'P', RefNum = ?2 WHERE SlipNum = ?1;
