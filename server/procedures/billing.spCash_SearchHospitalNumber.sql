-- Patients by hospital number or name (1 the number, or the beginning of
-- either): the name first and the hospital number second, an exact number
-- before the others.  A patient without a middle name has no blank after
-- the first name.
SELECT rtrim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '')) AS "Patient Name",
       HospNum AS HospNo, Address
    FROM patient_Data.tbMaster
    WHERE HospNum LIKE ifnull(?1, '') || '%'
       OR ifnull(LastName, '') || ', ' || ifnull(FirstName, '') LIKE ifnull(?1, '') || '%'
    ORDER BY HospNum = ?1 DESC, 1;
