-- The pharmacy discount of a patient still to be posted (1 patient number,
-- 2 discount type): the discount, the PhilHealth part and the pharmacy gross
-- it is on.  No row when there is none.
SELECT Amount AS DiscAmount, ifnull(PHIC, 0) AS PHIC, ifnull(GrossAmount, 0) AS GrossAmount
    FROM billing.tbCashPharmaDiscount WHERE IDNum = ?1 AND ifnull(Posted, 0) = 0;
