-- Posts a discount as a credit line on a patient's charges (1 patient type,
-- 2 patient number, 3 spare, 4 control number, 5 item (the discount type),
-- 6 spare, 7 quantity, 8 amount, 9 user, 10 spare, 11 debit or credit,
-- 12 and 13 spare).
INSERT INTO billing.tbTovaCharges (PatientType, IDNum, ControlNum, ItemID, Quantity, Amount, UserID, DrCr, PostedAt)
    VALUES (?1, ?2, ?4, ?5, CAST(?7 AS REAL), CAST(?8 AS REAL), ?9, ?11, tsql_getdate());
