-- Registered patients, an in-patient admission or an out-patient visit each
-- (1 "1": only those not yet discharged, anything else: all; 2 "0": last
-- names that begin with 3, "1": admission numbers that begin with 3).  An
-- admission number equal to 3 comes first, then the others by name.  What
-- the cashier typed is matched as plain text: % and _ are no wildcards.
-- Age is in whole years on the server's date; the birth date is "MM/dd/yyyy".
--
-- Each way of searching reads its candidates through an index: the typed
-- text bounds a range of admission numbers (among those not yet discharged
-- when only they are asked for), or of last names whose patients'
-- registrations (those not yet discharged, when only they are asked for)
-- are found by hospital number; with nothing typed, the registrations not
-- yet discharged by their empty discharge date.
-- Only the list of every registration, current or not, reads both tables
-- whole, as all of it is the answer.  The ways are exclusive, so no
-- registration is read twice, and the final WHERE decides as before.
WITH typed(onlyCurrent, kind, t) AS (
    SELECT ifnull(?1, ''), ifnull(?2, ''), ifnull(?3, '')
),
candidates(IDNum, HospNum, DcrDate) AS (
    SELECT numberA.IDNum, numberA.HospNum, numberA.DcrDate FROM typed CROSS JOIN patient_Data.tbPatient numberA
        WHERE kind = '1' AND t <> '' AND onlyCurrent <> '1' AND numberA.IDNum >= t AND numberA.IDNum < t || char(1114111)
    UNION ALL
    SELECT numberV.IDNum, numberV.HospNum, numberV.DcrDate FROM typed CROSS JOIN patient_Data.tbOutPatient numberV
        WHERE kind = '1' AND t <> '' AND onlyCurrent <> '1' AND numberV.IDNum >= t AND numberV.IDNum < t || char(1114111)
    UNION ALL
    SELECT currentNumberA.IDNum, currentNumberA.HospNum, currentNumberA.DcrDate
        FROM typed CROSS JOIN patient_Data.tbPatient currentNumberA
        WHERE kind = '1' AND t <> '' AND onlyCurrent = '1' AND currentNumberA.DcrDate IS NULL
          AND currentNumberA.IDNum >= t AND currentNumberA.IDNum < t || char(1114111)
    UNION ALL
    SELECT currentNumberV.IDNum, currentNumberV.HospNum, currentNumberV.DcrDate
        FROM typed CROSS JOIN patient_Data.tbOutPatient currentNumberV
        WHERE kind = '1' AND t <> '' AND onlyCurrent = '1' AND currentNumberV.DcrDate IS NULL
          AND currentNumberV.IDNum >= t AND currentNumberV.IDNum < t || char(1114111)
    UNION ALL
    SELECT nameA.IDNum, nameA.HospNum, nameA.DcrDate
        FROM typed CROSS JOIN patient_Data.tbMaster named CROSS JOIN patient_Data.tbPatient nameA
        WHERE kind <> '1' AND t <> '' AND onlyCurrent <> '1'
          AND named.LastName >= t AND named.LastName < t || char(1114111) AND nameA.HospNum = named.HospNum
    UNION ALL
    SELECT nameV.IDNum, nameV.HospNum, nameV.DcrDate
        FROM typed CROSS JOIN patient_Data.tbMaster namedV CROSS JOIN patient_Data.tbOutPatient nameV
        WHERE kind <> '1' AND t <> '' AND onlyCurrent <> '1'
          AND namedV.LastName >= t AND namedV.LastName < t || char(1114111) AND nameV.HospNum = namedV.HospNum
    UNION ALL
    -- Those not yet discharged whose last name begins with what was typed:
    -- the names' hospital numbers and the registrations of each not yet
    -- discharged, both from an index alone, so that a name of nobody there
    -- costs nothing and the patients' own rows are read only for the answer.
    SELECT currentNameA.IDNum, currentNameA.HospNum, currentNameA.DcrDate
        FROM typed CROSS JOIN patient_Data.tbMaster currentNamed CROSS JOIN patient_Data.tbPatient currentNameA
        WHERE kind <> '1' AND t <> '' AND onlyCurrent = '1'
          AND currentNamed.LastName >= t AND currentNamed.LastName < t || char(1114111)
          AND currentNameA.DcrDate IS NULL AND currentNameA.HospNum = currentNamed.HospNum
    UNION ALL
    SELECT currentNameV.IDNum, currentNameV.HospNum, currentNameV.DcrDate
        FROM typed CROSS JOIN patient_Data.tbMaster currentNamedV CROSS JOIN patient_Data.tbOutPatient currentNameV
        WHERE kind <> '1' AND t <> '' AND onlyCurrent = '1'
          AND currentNamedV.LastName >= t AND currentNamedV.LastName < t || char(1114111)
          AND currentNameV.DcrDate IS NULL AND currentNameV.HospNum = currentNamedV.HospNum
    UNION ALL
    -- Those not yet discharged are few whatever the hospital's history:
    -- read them all when nothing is typed.
    SELECT currentA.IDNum, currentA.HospNum, currentA.DcrDate FROM typed CROSS JOIN patient_Data.tbPatient currentA
        WHERE t = '' AND onlyCurrent = '1' AND currentA.DcrDate IS NULL
    UNION ALL
    SELECT currentV.IDNum, currentV.HospNum, currentV.DcrDate FROM typed CROSS JOIN patient_Data.tbOutPatient currentV
        WHERE t = '' AND onlyCurrent = '1' AND currentV.DcrDate IS NULL
    UNION ALL
    SELECT everyAdmission.IDNum, everyAdmission.HospNum, everyAdmission.DcrDate
        FROM typed CROSS JOIN patient_Data.tbPatient everyAdmission
        WHERE t = '' AND onlyCurrent <> '1'
    UNION ALL
    SELECT everyVisit.IDNum, everyVisit.HospNum, everyVisit.DcrDate
        FROM typed CROSS JOIN patient_Data.tbOutPatient everyVisit
        WHERE t = '' AND onlyCurrent <> '1'
)
SELECT r.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       r.HospNum AS Hospnum, m.CivilStatus AS CivilStatus, m.Sex AS Sex,
       strftime('%m/%d/%Y', m.BirthDate) AS BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN NULL
            ELSE CAST(strftime('%Y', tsql_getdate()) AS integer) - CAST(strftime('%Y', m.BirthDate) AS integer)
                 - (strftime('%m-%d', tsql_getdate()) < strftime('%m-%d', m.BirthDate))
       END AS Age,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province
    FROM candidates r
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = r.HospNum
    WHERE (ifnull(?1, '') <> '1' OR r.DcrDate IS NULL)
      AND CASE ifnull(?2, '')
              WHEN '1' THEN upper(substr(r.IDNum, 1, length(ifnull(?3, '')))) = upper(ifnull(?3, ''))
              ELSE upper(substr(ifnull(m.LastName, ''), 1, length(ifnull(?3, '')))) = upper(ifnull(?3, ''))
          END
    ORDER BY r.IDNum = ifnull(?3, '') DESC, m.LastName, m.FirstName, r.IDNum;
