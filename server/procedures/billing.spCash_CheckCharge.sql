-- Whether a charge slip is known: the number of slips with that number.
-- Value: 1 slip number.
SELECT count(*) AS RecCount FROM billing.tbCashChargeSlipMaster WHERE SlipNum = ?1;
