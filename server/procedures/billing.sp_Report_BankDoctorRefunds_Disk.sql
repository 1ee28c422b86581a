-- The bank listing of a run date (1): the run just stored replaces an
-- earlier run of that date, and its rows are listed per doctor with the
-- total.
DELETE FROM tbDocRefundBank WHERE RunDate = todate(?1) AND ifnull(Pending, 0) = 0;
UPDATE tbDocRefundBank SET Pending = 0 WHERE RunDate = todate(?1) AND Pending = 1;
SELECT DoctorID, DoctorName, LastName, FirstName, BankAccount, Total, StartDate, EndDate
FROM tbDocRefundBank WHERE RunDate = todate(?1) ORDER BY rowid;
