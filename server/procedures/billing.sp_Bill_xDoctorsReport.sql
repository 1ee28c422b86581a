-- The doctors' fees still to be refunded (1 start and 2 end date, both
-- days included; 3 doctor's ID and 4 patient's ID number, '' for all): each
-- fee a receipt posted and no voucher (other than a recalled one) refunds,
-- oldest first.  WithHoldingTax is the tax the fee's voucher will withhold
-- (fn_VoucherWithholding), NetAmount the fee without it.  A fee line names
-- its doctor by his ID (a fee typed with the doctor's look-up) or by his
-- code (a fee taken from the patient's professional-fee charges): the list
-- names each fee's doctor by his ID (ItemID), the key the doctor filter and
-- the voucher take, so that every fee shows its doctor and is vouchered to
-- him.  FeeLine names the fee itself, as its voucher keeps it: the window
-- holds it with the row, so that the voucher its row is saved with is known
-- to pay that very fee.
SELECT f.TransDate, f.IDNum,
       coalesce(nullif(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, ''), ', '), f.Payor) AS PxName,
       f.Amount,
       tsql_udf('billing', 'fn_VoucherWithholding', f.Amount, f.ItemID, f.IDNum, f.Part) AS WithHoldingTax,
       f.Amount - tsql_udf('billing', 'fn_VoucherWithholding', f.Amount, f.ItemID, f.IDNum, f.Part) AS NetAmount,
       CASE WHEN f.Part = 0 THEN 'In Patient' ELSE 'Out Patient' END AS PatientClass,
       tsql_udf('billing', 'fn_DoctorName', d.DoctorID) AS DoctorName,
       coalesce(d.DoctorID, f.ItemID) AS ItemID, f.FeeLine
FROM vwDoctorFeeLines f
LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = tsql_udf('billing', 'fn_FeeDoctor', f.ItemID)
LEFT JOIN patient_Data.tbPatient ip ON f.Part = 0 AND ip.IDNum = f.IDNum
LEFT JOIN patient_Data.tbOutPatient op ON f.Part = 1 AND op.IDNum = f.IDNum
LEFT JOIN patient_Data.tbMaster m ON m.HospNum = coalesce(ip.HospNum, op.HospNum)
WHERE f.TransDate >= substr(todate(?1), 1, 10) AND f.TransDate < date(todate(?2), '+1 day')
  AND (ifnull(?3, '') = '' OR coalesce(d.DoctorID, f.ItemID) = ?3)
  AND (ifnull(?4, '') = '' OR f.IDNum = ?4)
  AND NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher v WHERE v.FeeLine = f.FeeLine AND ifnull(v.Status, '') <> 'R')
ORDER BY f.TransDate, f.Part, f.Seq;
