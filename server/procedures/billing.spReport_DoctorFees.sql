-- The doctors' fees that receipts posted from 1 start to 2 end date (both
-- days included, by collection date), for the doctors' and tax reports:
-- 3 collector ('' or Null for all), 4 '' for every doctor, 'Y' for those
-- paid to a bank account, 'N' for the others; 5 'R' orders the lines by
-- receipt, anything else by doctor.  One row per fee line: the doctor (his
-- TIN, code at the bank, bank account and VAT rate), the patient, the
-- receipt, the gross fee, the tax withheld (as vwDoctorFees has it: what the
-- receipt withheld, else what the fee's refund voucher withholds) and the net.  Gross1..4 and Tax1..4 hold the fee and the tax in
-- the column of its calendar quarter, TaxMonth1..3 the tax in the column of
-- the month of the period it falls in (first, second, third and later), zero
-- in the others.
-- The period's fees are read from the view once, into a table of this
-- statement's own: each fee's withholding is worked out once, where the
-- view read in place would copy its expressions into every column that
-- shows them (the tax columns, the net), to be prepared and run again each.
-- The net is the view's own, the fee less the tax, taken from what was
-- read rather than worked out again.
WITH fees AS MATERIALIZED (
    SELECT TransDate, RefNum, UserID, IDNum, Payor, ItemID, Part, Seq, Gross, Withholding FROM vwDoctorFees
    WHERE TransDate >= substr(todate(?1), 1, 10) AND TransDate < date(todate(?2), '+1 day')
      AND (ifnull(?3, '') = '' OR UserID = ?3))
SELECT TransDate, RefNum, UserID, IDNum, PatientName, DoctorID, DoctorName, TIN, BankCode, BankAccount, VatRate,
       Gross, Withholding, Net, Quarter,
       CASE WHEN Quarter = 1 THEN Gross ELSE 0 END AS Gross1,
       CASE WHEN Quarter = 2 THEN Gross ELSE 0 END AS Gross2,
       CASE WHEN Quarter = 3 THEN Gross ELSE 0 END AS Gross3,
       CASE WHEN Quarter = 4 THEN Gross ELSE 0 END AS Gross4,
       CASE WHEN Quarter = 1 THEN Withholding ELSE 0 END AS Tax1,
       CASE WHEN Quarter = 2 THEN Withholding ELSE 0 END AS Tax2,
       CASE WHEN Quarter = 3 THEN Withholding ELSE 0 END AS Tax3,
       CASE WHEN Quarter = 4 THEN Withholding ELSE 0 END AS Tax4,
       CASE WHEN PeriodMonth <= 0 THEN Withholding ELSE 0 END AS TaxMonth1,
       CASE WHEN PeriodMonth = 1 THEN Withholding ELSE 0 END AS TaxMonth2,
       CASE WHEN PeriodMonth >= 2 THEN Withholding ELSE 0 END AS TaxMonth3
FROM (
    SELECT f.TransDate, f.RefNum, f.UserID, f.IDNum, f.Part, f.Seq,
           coalesce(nullif(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, ''), ', '), f.Payor) AS PatientName,
           coalesce(d.DoctorID, f.ItemID) AS DoctorID,
           coalesce(tsql_udf('billing', 'fn_DoctorName', d.DoctorID), ifnull(f.ItemID, '')) AS DoctorName,
           ifnull(d.TIN, '') AS TIN, ifnull(d.DoctorCode, '') AS BankCode,
           ifnull(d.BankAccount, '') AS BankAccount, ifnull(d.VatRate, 0) AS VatRate,
           f.Gross, f.Withholding, f.Gross - f.Withholding AS Net,
           (CAST(strftime('%m', f.TransDate) AS INTEGER) + 2) / 3 AS Quarter,
           (CAST(strftime('%Y', f.TransDate) AS INTEGER) - CAST(strftime('%Y', todate(?1)) AS INTEGER)) * 12
               + CAST(strftime('%m', f.TransDate) AS INTEGER) - CAST(strftime('%m', todate(?1)) AS INTEGER) AS PeriodMonth
    FROM fees f
    LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = tsql_udf('billing', 'fn_FeeDoctor', f.ItemID)
    LEFT JOIN patient_Data.tbPatient ip ON f.Part = 0 AND ip.IDNum = f.IDNum
    LEFT JOIN patient_Data.tbOutPatient op ON f.Part = 1 AND op.IDNum = f.IDNum
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = coalesce(ip.HospNum, op.HospNum)
    WHERE (ifnull(?4, '') = '' OR (ifnull(?4, '') = 'Y') = (ifnull(d.BankAccount, '') <> ''))
)
ORDER BY CASE WHEN ?5 = 'R' THEN RefNum ELSE DoctorName END,
         CASE WHEN ?5 = 'R' THEN '' ELSE DoctorID END,
         TransDate, RefNum, Part, Seq;
