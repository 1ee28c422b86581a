-- Refunds one pending doctor's fee by a voucher: 1 voucher number, 2 and 3
-- the fee's date (twice), 4 the patient's ID number, 5 the doctor's ID,
-- 6 the process date.  The fee is the first pending one of that day, patient
-- and doctor in the order sp_Bill_xDoctorsReport lists them.  A number
-- already used, or no such fee pending (vouchered meanwhile by another
-- terminal), fails the call: no fee is refunded twice, no number issued twice.
-- The amounts are the refund of a private case without PHIC part or VAT:
-- withholding tax at the doctor's rate on the fee, taken off the fee.
SELECT raise_error(50001, 'Refund voucher ' || ?1 || ' is already used.')
    WHERE EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = ?1);
INSERT INTO tbBillRefundVoucher (VoucherNum, DoctorID, IDNum, AccountNum, FeeAmount, RefundAmount, WTaxAmount, WTaxRate, VatRate,
    IssuedDate, FeeLine, TransDate, ProcessedAt)
SELECT ?1, f.ItemID, f.IDNum, '', f.Amount,
       round(f.Amount - f.Amount / (1 + r.vat) * r.wtax, 2),
       round(f.Amount / (1 + r.vat) * r.wtax, 2),
       r.wtax * 100, r.vat * 100, todate(?6), f.FeeLine, f.TransDate, tsql_getdate()
FROM vwDoctorFees f
JOIN (SELECT ifnull((SELECT WRate FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = ?5), 0) / 100.0 AS wtax,
             0.0 AS vat) r
WHERE f.TransDate >= substr(todate(?2), 1, 10) AND f.TransDate < date(todate(?3), '+1 day')
  AND f.ItemID = ?5 AND f.IDNum = ?4
  AND NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher v WHERE v.FeeLine = f.FeeLine AND ifnull(v.Status, '') <> 'R')
ORDER BY f.TransDate, f.Part, f.Seq
LIMIT 1;
SELECT raise_error(50002, 'The fee of ' || ?4 || ' for ' || ?5 || ' on ' || ?2 || ' is not pending.')
    WHERE NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = ?1);
