-- The refund vouchers of a voucher batch (1 batch number), for the batch
-- report: one row per voucher with the doctor's name, ordered by doctor and
-- voucher number.
SELECT v.VoucherNum, v.DoctorID,
       CASE WHEN d.DoctorID IS NULL THEN ifnull(v.DoctorID, '')
            ELSE 'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') END AS DoctorName,
       v.IDNum, v.AccountNum, v.RefundAmount, v.WTaxAmount, v.WTaxRate, v.VATRate, v.DateIssue, v.BatchNo
FROM tbRefundVoucher v
LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = v.DoctorID
WHERE v.BatchNo = ?1
ORDER BY DoctorName, v.DoctorID, v.VoucherNum;
