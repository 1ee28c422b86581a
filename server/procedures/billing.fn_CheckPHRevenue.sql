-- Scalar function: 1 when the official receipt (1 receipt number) pays for
-- pharmacy items, else 0.
SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND RevenueID LIKE 'PH%')
            THEN 1 ELSE 0 END;
