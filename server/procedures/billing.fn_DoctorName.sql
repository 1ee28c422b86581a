-- Scalar function: a doctor's name as the fee reports print it (1 his ID in
-- the build file): "DR. <last name>, <first name>"; Null when no doctor has
-- that ID.
SELECT 'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '')
FROM BUILD_FILE.tbCoDoctor d WHERE d.DoctorID = ?1;
