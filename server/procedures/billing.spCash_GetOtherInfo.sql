-- A patient's admission details and paying account (1 ID number: an in-patient
-- admission or an out-patient visit).
SELECT p.RoomID AS RoomID, p.HospNum AS Hospnum, m.Address AS Address, c.CompanyName AS Company,
        p.DcrDate AS DcrDate, NULL AS CreditLimit, p.AccountNum AS AccountNum
    FROM (SELECT IDNum, HospNum, RoomID, DcrDate, AccountNum FROM patient_Data.tbPatient
          UNION ALL
          SELECT IDNum, HospNum, NULL, DcrDate, AccountNum FROM patient_Data.tbOutPatient) p
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN BUILD_FILE.tbCoCompany c ON c.CompanyID = p.AccountNum
    WHERE p.IDNum = ?1;
