-- A doctor's default withholding-tax rate in percent (1 the doctor's code as
-- the fee list gives it, or the doctor's ID).  No row for an unknown doctor.
SELECT WRate AS Withheld FROM BUILD_FILE.tbCoDoctor WHERE DoctorCode = ?1 OR DoctorID = ?1 LIMIT 1;
