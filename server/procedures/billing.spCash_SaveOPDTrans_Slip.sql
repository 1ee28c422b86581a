-- A receipt line posted as an out-patient transaction.  Values in order:
-- 1 line code, 2 receipt number, 3 item ID, 4 quantity, 5 debit/credit mark,
-- 6 patient name, 7 amount, 8 user, 9 collection date, 10 discount text,
-- 11 count, 12 slip reference, 13 payment letter, 14 first mark,
-- 15 second mark, 16 net amount.
INSERT INTO billing.tbCashOPDTrans (RevenueID, RefNum, ItemID, Quantity, DrCr, PatientName, Amount, UserID,
    TransDate, DiscountCode, ItemCount, ChargeSlip, PaymentLetter, FirstMark, SecondMark, NetAmount, PostedAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, todate(?9), ?10, ?11, ?12, ?13, ?14, ?15, ?16, tsql_getdate());
