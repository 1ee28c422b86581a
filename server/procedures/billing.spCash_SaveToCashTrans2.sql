-- The cash-transaction line of a walk-in.  Values in order: 1 department
-- code, 2 receipt number, 3 collection date, 4 amount, 5 quantity, 6 user,
-- 7 item ID, 8 department ID, 9 requesting doctor, 10 assessment ID,
-- 11 reference number, 12 discount code, 13 net amount, 14 patient ID number,
-- 15 slip text.
INSERT INTO billing.tbCashTrans (RevenueID, RefNum, TransDate, Amount, Quantity, UserID, ItemID,
    DepartmentID, RequestDocID, AssessID, ReferenceNo, DiscountCode, NetAmount, IDNum, SlipText, PostedAt)
VALUES (?1, ?2, todate(?3), ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, tsql_getdate());
