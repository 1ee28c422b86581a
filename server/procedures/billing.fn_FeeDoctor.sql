-- Scalar function: the doctor a fee line names (1 the line's ItemID), as his
-- ID in the build file: a fee typed with the doctor's look-up names him by
-- his ID, a fee taken from the patient's professional-fee charges by his
-- code.  Null when no doctor of the build file has that ID or code.
SELECT coalesce((SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorID = ?1),
                (SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorCode = ?1 LIMIT 1));
