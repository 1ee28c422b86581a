-- Appends one doctor group of a bank copy (1 run date, 2 doctor's ID, 3
-- doctor's name, 4 last and 5 first name, 6 bank account, 7 the group's net
-- total as text, 8 and 9 the range) to the run being stored.
INSERT INTO tbDocRefundBank (RunDate, DoctorID, DoctorName, LastName, FirstName, BankAccount, Total, StartDate, EndDate,
    Pending)
VALUES (todate(?1), ?2, ?3, ?4, ?5, ?6, CAST(?7 AS REAL), todate(?8), todate(?9), 1);
