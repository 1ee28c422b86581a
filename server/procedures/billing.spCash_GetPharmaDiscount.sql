-- The pharmacy discount recorded for a patient (1 the patient number); no
-- row when none was recorded.
SELECT Amount FROM billing.tbCashPharmaDiscount WHERE IDNum = ?1;
