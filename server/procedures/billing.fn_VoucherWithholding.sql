-- Scalar function: the tax a refund voucher withholds from a doctor's fee,
-- to the cent, computed as the voucher is issued (spCash_UpdateVoucherNo):
-- 1 the fee, 2 the fee line's ItemID (the doctor's ID or code), 3 the
-- patient's ID number, 4 0 for an in-patient's fee (whose admission's PHIC
-- part and case type count), 1 for an out-patient's.  The pending list and
-- the doctors' reports show a fee no voucher pays yet with it, so that both
-- say what the voucher will withhold.  0 when no doctor has that ID or code.
SELECT ifnull(round(tsql_udf('billing', 'fn_DoctorRefundAmount', 'WTax', ?1, ifnull(ip.PHICPF, 0), ip.CaseType,
                             ifnull(d.VatRate, 0) / 100.0, ifnull(d.WRate, 0) / 100.0, ifnull(d.CapitalStock, 0)), 2),
              0)
FROM (SELECT tsql_udf('billing', 'fn_FeeDoctor', ?2) AS DoctorID) k
LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = k.DoctorID
LEFT JOIN patient_Data.tbPatient ip ON ?4 = 0 AND ip.IDNum = ?3;
