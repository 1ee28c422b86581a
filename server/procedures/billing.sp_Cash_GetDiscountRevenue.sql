-- The discounts given on one official receipt (1 receipt number): the
-- discount's revenue code and the slip (assessment) it was given on.
SELECT DiscountCode AS RevenueID, ChargeSlip AS AssessmentNum
    FROM tbCashChargeSlips
    WHERE RefNum = ?1 AND IFNULL(DiscountCode, '') <> ''
    ORDER BY LineID;
