-- An in-patient admission or out-patient visit by its ID number, with the
-- patient's name and paying account; no row for any other number.
SELECT p.IDNum AS IDNum,
        TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PxName,
        p.AccountNum AS AccountNum
    FROM (SELECT IDNum, HospNum, AccountNum FROM patient_Data.tbPatient
          UNION ALL
          SELECT IDNum, HospNum, AccountNum FROM patient_Data.tbOutPatient) p
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = p.HospNum
    WHERE p.IDNum = ?1;
