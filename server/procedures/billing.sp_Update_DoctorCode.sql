-- Stores a doctor's code at the bank and withholding-tax rate (1 the
-- doctor's ID, 2 the bank code, 3 the rate in percent).  A doctor not on
-- file is refused.
UPDATE BUILD_FILE.tbCoDoctor SET DoctorCode = ?2, WRate = CAST(?3 AS REAL) WHERE DoctorID = ?1;
SELECT raise_error(50000, 'The doctor ' || ifnull(?1, '') || ' is not on file.')
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = ?1);
