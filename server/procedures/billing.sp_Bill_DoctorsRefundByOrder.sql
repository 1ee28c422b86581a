-- The processed doctors' refund vouchers of a date range (1 start and 2 end
-- date of the process date, both days included; 3 doctor's ID, '' for all;
-- 4 unused; 5 'V' for the voucher list, oldest first, or 'D' for the bank
-- copy, each doctor's vouchers together).  A recalled voucher is not listed.
-- voucherdater is the release date, Null while the voucher is not released.
-- A released voucher has been paid to its doctor (which is why it cannot be
-- recalled): the bank copy, which pays the doctors, leaves it out.
-- The fee's columns and rates are those the voucher was issued with, which
-- the program computes the refund amounts from: pf and PFFee the fee, vat
-- and WithHoldingTax fractions, capitalstock a percentage, CaseType and
-- PHICPF the admission's then, BankAccount the doctor's then.
SELECT v.ReleaseDate AS voucherdater,
       v.CaseType,
       coalesce(nullif(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, ''), ', '), v.IDNum) AS PxName,
       v.IssuedDate AS VoucherDate,
       v.VoucherNum AS VoucherNo,
       CASE WHEN d.DoctorID IS NULL THEN NULL
            ELSE 'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') END AS DoctorName,
       v.DoctorID AS ItemID,
       ifnull(v.PHICAmount, 0) AS PHICPF,
       v.IDNum,
       v.FeeAmount AS pf,
       v.FeeAmount AS PFFee,
       0 AS pfdiscount,
       ifnull(v.VatRate, 0) / 100.0 AS vat,
       ifnull(v.WTaxRate, 0) / 100.0 AS WithHoldingTax,
       ifnull(v.CapitalStockRate, 0) AS capitalstock,
       d.LastName, d.FirstName, v.AccountNum AS BankAccount
FROM tbBillRefundVoucher v
LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = v.DoctorID
LEFT JOIN patient_Data.tbPatient ip ON ip.IDNum = v.IDNum
LEFT JOIN patient_Data.tbOutPatient op ON ip.IDNum IS NULL AND op.IDNum = v.IDNum
LEFT JOIN patient_Data.tbMaster m ON m.HospNum = coalesce(ip.HospNum, op.HospNum)
WHERE v.IssuedDate >= substr(todate(?1), 1, 10) AND v.IssuedDate < date(todate(?2), '+1 day')
  AND (ifnull(?3, '') = '' OR v.DoctorID = ?3)
  AND ifnull(v.Status, '') <> 'R'
  AND (ifnull(?5, '') <> 'D' OR v.ReleaseDate IS NULL)
ORDER BY CASE WHEN ?5 = 'D' THEN v.DoctorID END, v.IssuedDate, v.VoucherNum;
