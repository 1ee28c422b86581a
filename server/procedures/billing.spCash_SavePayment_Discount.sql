-- A payment, discount, deposit or fee line on a patient's account: in-patient
-- lines (patient type "I") in tbBillDailyBill, all others in tbBillOpDailyOut.
-- Values in order: 1 payor, 2 and 3 (spare), 4 amount, 5 user, 6 line kind,
-- 7 check number, 8 line mark, 9 source, 10 reference number, 11 collection
-- date, 12 payor's ID number, 13 transaction code, 14 item ID, 15 patient
-- type, 16 receipt number, 17 line type, 18 slip reference, 19 quantity,
-- 20 discount code, 21 discount, 22 payment letter, 23 (spare), 24 patient's
-- ID number, 25 and 26 marks, 27 withholding-tax mark, 28 account number,
-- 29 (spare), 30 memo.
-- The out-patients' table first: most lines are theirs.  An in-patient's
-- line leaves their insert out; an out-patient's call ends with the insert
-- that stores its line (end_procedure() is Null, so the time is stored as
-- ever).  The patient type is compared as it is sent, in either case,
-- without making an upper-case copy for every line.  Each line is a plain
-- insert of its values: an INSERT ... SELECT that calls a function would
-- have SQLite keep a journal of the statement for every line.
SELECT skip_next_statement() WHERE ?15 = 'I' OR ?15 = 'i';
INSERT INTO billing.tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source,
    ReferenceNo, TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip,
    Quantity, DiscountCode, Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
VALUES (CASE WHEN IFNULL(?24, '') = '' THEN ?12 ELSE ?24 END, ?1, ?4, ?5, ?6, ?7, ?8, ?9, ?10, todate(?11),
    ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?25, ?26, ?27, ?28, ?30,
    coalesce(end_procedure(), tsql_getdate()));
INSERT INTO billing.tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source,
    ReferenceNo, TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip,
    Quantity, DiscountCode, Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
VALUES (CASE WHEN IFNULL(?24, '') = '' THEN ?12 ELSE ?24 END, ?1, ?4, ?5, ?6, ?7, ?8, ?9, ?10, todate(?11),
    ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?25, ?26, ?27, ?28, ?30, tsql_getdate());
