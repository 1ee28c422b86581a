-- Stores one discount posting's detail (1 patient number, 2 discount type,
-- 3 department, 4 amount, 5 gross amount, 6 control number, 7 PhilHealth
-- part, 8 revenue code, 9 and 10 spare) and marks the patient's recorded
-- pharmacy discount as posted under that control number.
INSERT INTO billing.tbBillDiscountDetails (IDNum, DiscountType, Department, Amount, GrossAmount, ControlNum, PHIC,
    RevenueID, PostedAt)
    VALUES (?1, ?2, ?3, CAST(?4 AS REAL), CAST(?5 AS REAL), ?6, CAST(?7 AS REAL), ?8, tsql_getdate());
UPDATE billing.tbCashPharmaDiscount SET Posted = 1, ControlNum = ?6 WHERE IDNum = ?1 AND ?3 = 'PHARMACY';
