-- Patients by hospital number or name (1 the number, or the beginning of
-- either): the name first and the hospital number second, an exact number
-- before the others, then by name.  A patient without a middle name has no
-- blank after the first name.  Like the server's other pick-list
-- procedures, it answers the first 500 patients only: a cashier narrows a
-- longer list by typing more.
--
-- Each search is served by an index, whatever is typed.  The typed text up
-- to its first wildcard bounds an index range of hospital numbers and one of
-- names that hold every candidate; LIKE then decides as before.  A range of
-- few candidates is read and sorted; a range of many (a short prefix, or
-- nothing typed) is read in name order from the name index until 500
-- patients have matched, which is soon: matching numbers are spread evenly
-- over it, matching names stand together from the typed text on (in
-- capitals, as lower case sorts after them).  Which way a range is read is
-- decided once, in the LIMIT of each way (0 reads nothing).
WITH typed(p, q) AS (
    SELECT ifnull(?1, ''),
           substr(ifnull(?1, ''), 1, min(instr(ifnull(?1, '') || '%', '%'), instr(ifnull(?1, '') || '_', '_'),
                                         instr(ifnull(?1, '') || '[', '[')) - 1)
),
numbers(n) AS (
    SELECT count(*) FROM (
        SELECT 1 FROM patient_Data.tbMaster, typed WHERE HospNum >= q AND HospNum < q || char(1114111) LIMIT 5001)
),
names(n) AS (
    SELECT count(*) FROM (
        SELECT 1 FROM patient_Data.tbMaster, typed
            WHERE (ifnull(LastName, '') || ', ' || ifnull(FirstName, '')) COLLATE TSQL >= q
              AND (ifnull(LastName, '') || ', ' || ifnull(FirstName, '')) COLLATE TSQL < q || char(1114111)
            LIMIT 5001)
),
exact AS (
    SELECT 0 AS k, m.* FROM patient_Data.tbMaster m, typed
        WHERE m.HospNum = ?1
          AND (m.HospNum LIKE p || '%' OR ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') LIKE p || '%')
),
fewNumbers AS (
    SELECT 1 AS k, m.* FROM patient_Data.tbMaster m, typed
        WHERE m.HospNum >= q AND m.HospNum < q || char(1114111) AND m.HospNum LIKE p || '%'
          AND (m.HospNum = ?1) IS NOT 1
        ORDER BY rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')),
                 m.HospNum
        LIMIT CASE WHEN (SELECT n FROM numbers) <= 5000 THEN 500 ELSE 0 END
),
manyNumbers AS (
    SELECT 1 AS k, m.* FROM patient_Data.tbMaster m INDEXED BY tbMaster_PatientName, typed
        WHERE m.HospNum LIKE p || '%'
          AND (m.HospNum = ?1) IS NOT 1
        ORDER BY rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')),
                 m.HospNum
        LIMIT CASE WHEN (SELECT n FROM numbers) > 5000 THEN 500 ELSE 0 END
),
fewNames AS (
    SELECT 1 AS k, m.* FROM patient_Data.tbMaster m, typed
        WHERE (ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '')) COLLATE TSQL >= q
          AND (ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '')) COLLATE TSQL < q || char(1114111)
          AND ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') LIKE p || '%'
          AND (m.HospNum = ?1) IS NOT 1
        ORDER BY rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')),
                 m.HospNum
        LIMIT CASE WHEN (SELECT n FROM names) <= 5000 THEN 500 ELSE 0 END
),
manyNames AS (
    SELECT 1 AS k, m.* FROM patient_Data.tbMaster m INDEXED BY tbMaster_PatientName, typed
        WHERE rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''))
              >= (SELECT upper(rtrim(q)) FROM typed)
          AND ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') LIKE p || '%'
          AND (m.HospNum = ?1) IS NOT 1
        ORDER BY rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, '')),
                 m.HospNum
        LIMIT CASE WHEN (SELECT n FROM names) > 5000 THEN 500 ELSE 0 END
),
found AS (
    SELECT * FROM exact
    UNION SELECT * FROM fewNumbers UNION SELECT * FROM manyNumbers
    UNION SELECT * FROM fewNames UNION SELECT * FROM manyNames
)
SELECT rtrim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '')) AS "Patient Name",
       HospNum AS HospNo, Address
    FROM found
    ORDER BY k, 1, HospNum
    LIMIT 500;
