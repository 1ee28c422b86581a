-- Registered patients, an in-patient admission or an out-patient visit each
-- (1 "1": only those not yet discharged, anything else: all; 2 "0": last
-- names that begin with 3, "1": admission numbers that begin with 3).  An
-- admission number equal to 3 comes first, then the others by name.  What
-- the cashier typed is matched as plain text: % and _ are no wildcards.
-- Age is in whole years on the server's date; the birth date is "MM/dd/yyyy".
WITH registrations AS (
    SELECT IDNum, HospNum, DcrDate FROM patient_Data.tbPatient
    UNION ALL
    SELECT IDNum, HospNum, DcrDate FROM patient_Data.tbOutPatient
)
SELECT r.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       r.HospNum AS Hospnum, m.CivilStatus AS CivilStatus, m.Sex AS Sex,
       strftime('%m/%d/%Y', m.BirthDate) AS BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN NULL
            ELSE CAST(strftime('%Y', tsql_getdate()) AS integer) - CAST(strftime('%Y', m.BirthDate) AS integer)
                 - (strftime('%m-%d', tsql_getdate()) < strftime('%m-%d', m.BirthDate))
       END AS Age,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province
    FROM registrations r
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = r.HospNum
    WHERE (ifnull(?1, '') <> '1' OR r.DcrDate IS NULL)
      AND CASE ifnull(?2, '')
              WHEN '1' THEN upper(substr(r.IDNum, 1, length(ifnull(?3, '')))) = upper(ifnull(?3, ''))
              ELSE upper(substr(ifnull(m.LastName, ''), 1, length(ifnull(?3, '')))) = upper(ifnull(?3, ''))
          END
    ORDER BY r.IDNum = ifnull(?3, '') DESC, m.LastName, m.FirstName, r.IDNum;
