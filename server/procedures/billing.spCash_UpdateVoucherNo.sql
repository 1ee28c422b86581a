-- Refunds one pending doctor's fee by a voucher: 1 voucher number, 2 and 3
-- the fee's date (twice), 4 the patient's ID number, 5 the doctor's ID,
-- 6 the process date.  The fee is the first pending one of that day, patient
-- and doctor in the order sp_Bill_xDoctorsReport lists them, the doctor by
-- his ID as that list names him (whether the fee line keeps his ID or his
-- code); the refund window refuses a tag that would pass over an earlier
-- such fee, and reads back the fee each voucher pays before it commits.  A
-- number already used, or no such fee pending (vouchered meanwhile
-- by another terminal), fails the call: no fee is refunded twice, no number
-- issued twice.
-- The voucher keeps what it is issued with: the fee, the admission's case
-- type and PHIC part (an out-patient's visit has neither), the doctor's VAT,
-- withholding and capital-stock rates and bank account, and the refund's
-- amounts computed from them as the refund window computes them (the
-- refund and its withholding tax also as money, to the ten-thousandth).
SELECT raise_error(50001, 'Refund voucher ' || ?1 || ' is already used.')
    WHERE EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = ?1);
INSERT INTO tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, AccountNum, FeeAmount, PHICAmount, CaseType, WTaxRate,
    VatRate, CapitalStockRate, HospShare, GrossRefund, NetOfVat, VatAmount, NetOfTax, CapitalStock, NetAmount,
    RefundAmount, WTaxAmount, IssuedDate, FeeLine, TransDate, ProcessedAt)
SELECT ?1, DoctorID, IDNum, BankAccount, Fee, PHIC, CaseType, WRate, VatRate, CapitalRate,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'HospShare', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'GrossRefund', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetOfVat', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'Vat', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetOfTax', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'CapitalStock', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetAmount', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate),
       round(tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetAmount', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate), 4),
       round(tsql_udf('billing', 'fn_DoctorRefundAmount', 'WTax', Fee, PHIC, CaseType, VatRate / 100.0, WRate / 100.0, CapitalRate), 4),
       todate(?6), FeeLine, TransDate, tsql_getdate()
FROM (SELECT coalesce(d.DoctorID, f.ItemID) AS DoctorID, f.IDNum, d.BankAccount, f.Amount AS Fee, ifnull(ip.PHICPF, 0) AS PHIC, ip.CaseType,
             ifnull(d.WRate, 0) AS WRate, ifnull(d.VatRate, 0) AS VatRate, ifnull(d.CapitalStock, 0) AS CapitalRate,
             f.FeeLine, f.TransDate
      FROM vwDoctorFeeLines f
      LEFT JOIN BUILD_FILE.tbCoDoctor d
             ON d.DoctorID = coalesce((SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorID = f.ItemID),
                                      (SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorCode = f.ItemID LIMIT 1))
      LEFT JOIN patient_Data.tbPatient ip ON f.Part = 0 AND ip.IDNum = f.IDNum
      WHERE f.TransDate >= substr(todate(?2), 1, 10) AND f.TransDate < date(todate(?3), '+1 day')
        AND coalesce(d.DoctorID, f.ItemID) = ?5 AND f.IDNum = ?4
        AND NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher v WHERE v.FeeLine = f.FeeLine AND ifnull(v.Status, '') <> 'R')
      ORDER BY f.TransDate, f.Part, f.Seq
      LIMIT 1);
SELECT raise_error(50071, 'The fee of ' || ?4 || ' for ' || ?5 || ' on ' || ?2 || ' is not pending.')
    WHERE NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = ?1);
