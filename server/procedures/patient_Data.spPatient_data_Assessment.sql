-- A cash assessment made at the cashier for an item the payor pays at once
-- (a typed item of a cash payor with a hospital number).  The assessment is
-- numbered by the receipt that pays it and is pending until the receipt
-- marks it paid.  Values in order: 1 receipt number, 2 payor, 3 item ID,
-- 4 revenue code, 5 quantity, 6 amount, 7 department ID, 8 user, 9 ID
-- number, 10 hospital number, 11 and 12 (spare).
SELECT raise_error(50005, 'The assessment has no revenue code.') WHERE trim(ifnull(?4, '')) = '';
INSERT INTO billing.tbCashAssessment (RefNum, AssessDate, PayorName, ItemID, RevenueID, Quantity, Amount,
    DepartmentID, AssessUserID, IDNum, HospNum, Status)
VALUES (?1, tsql_getdate(), ?2, ?3, ?4, CAST(trim(?5) AS real), CAST(trim(?6) AS real), ?7, ?8, ?9, ?10, '');
