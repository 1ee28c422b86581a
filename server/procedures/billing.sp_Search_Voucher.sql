-- Doctors' refund vouchers (1 mode, 2 voucher number).  Mode '1': the
-- number exactly; '2': one row whose RecCount counts the vouchers whose
-- number begins with the text; '0': those vouchers, the number first.  One
-- shape for every mode: RecCount, last, is filled by the count only.
WITH m AS (
    SELECT v.VoucherNum,
           CASE WHEN d.DoctorID IS NULL THEN NULL
                ELSE ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') || ' ' || ifnull(d.MiddleName, '')
           END AS DoctorName,
           v.IDNum, v.RefundAmount, v.WTaxAmount, v.WTaxRate, v.VatRate, v.AccountNum, v.IssuedDate, v.DoctorID
    FROM tbBillRefundVoucher v LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = v.DoctorID
    WHERE ((?1 = '1' AND v.VoucherNum = ?2) OR (?1 <> '1' AND v.VoucherNum LIKE ifnull(?2, '') || '%'))
      -- the same vouchers, through the number's index
      AND v.VoucherNum >= tsql_likeprefix(?2) AND v.VoucherNum < tsql_likeprefix(?2) || char(65535))
SELECT * FROM (
    SELECT VoucherNum, DoctorName, IDNum, RefundAmount, WTaxAmount, WTaxRate, VatRate, AccountNum, IssuedDate,
           DoctorID, NULL AS RecCount
        FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, (SELECT count(*) FROM m) WHERE ?1 = '2')
ORDER BY VoucherNum;
