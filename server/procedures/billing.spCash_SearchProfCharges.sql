-- Unpaid professional fees on patients' accounts (1 the patient's ID number,
-- the beginning of the patient's or the doctor's name, or empty for all;
-- 2 the doctor's code and 3 the revenue code of a fee picked from the list,
-- empty for any; 4 '1' for unpaid fees only, '2' for the unpaid fee of that
-- doctor and revenue code only; 5 the paying account, empty for any).  One
-- row per fee: the fee's revenue code (DeptCode, hidden in
-- the list), the doctor's code (ItemCode, what the cashier chooses), the
-- doctor's name, the revenue code as listed, the patient and the amount.
WITH p AS (
    SELECT f.*, coalesce(ip.HospNum, op.HospNum) AS HospNum FROM tbBillProfCharges f
    LEFT JOIN patient_Data.tbPatient ip ON ip.IDNum = f.IDNum
    LEFT JOIN patient_Data.tbOutPatient op ON op.IDNum = f.IDNum
    -- unpaid fees only when 4 is '1' or '2' (Paid is 0 or 1), through their index
    WHERE ifnull(f.Paid, 0) IN (0, CASE WHEN ifnull(?4, '') IN ('1', '2') THEN 0 ELSE 1 END)
      AND (ifnull(?4, '') <> '2' OR (f.DoctorCode = ?2 AND f.RevenueID = ?3))),
n AS (
    SELECT p.*,
           'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') AS DoctorName,
           ifnull(pm.LastName, '') || ', ' || ifnull(pm.FirstName, '') || ' ' || ifnull(pm.MiddleName, '') AS PatientName
    FROM p LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorCode = p.DoctorCode
    LEFT JOIN patient_Data.tbMaster pm ON pm.HospNum = p.HospNum)
SELECT RevenueID AS DeptCode, DoctorCode AS ItemCode, DoctorName AS Description, RevenueID AS RevenueCode,
       PatientName, Amount AS GrossAmount, IDNum, ChargeNum, ChargeDate
    FROM n
    WHERE (ifnull(?5, '') = '' OR AccountNum = ?5)
      AND (ifnull(?2, '') = '' OR DoctorCode = ?2)
      AND (ifnull(?3, '') = '' OR RevenueID = ?3)
      AND (ifnull(?1, '') = '' OR IDNum = ?1 OR PatientName LIKE ?1 || '%' OR DoctorName LIKE ?1 || '%'
           OR substr(DoctorName, 5) LIKE ?1 || '%')
    ORDER BY PatientName, DoctorName;
