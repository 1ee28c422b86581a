-- Scalar function: the withholding-tax rate in percent of a doctor's fee
-- (1 the doctor's code as the code look-up returns it, or the doctor's
-- billing code); Null when no doctor has that code.
SELECT WRate FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = ?1 OR DoctorCode = ?1 LIMIT 1;
