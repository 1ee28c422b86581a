-- The doctors' refund vouchers that the refund forms and summaries print,
-- with their amounts.  5 'N': the vouchers numbered 1 to 2 (the forms);
-- any other listing code ('V', 'D'): those processed from the date 1 to
-- the date 2, both days included (the summaries).  3 doctor's ID, '' for
-- all; 4 case letter, '' for all: the first letter of the voucher's case
-- type, which is 'Private Case' when the voucher has none.  A recalled
-- voucher is not printed; a released one is.  The forms come by number; the
-- summaries' vouchers by doctor, then by date and number.  Each voucher's
-- amounts are computed, as the refund window computes them, from what it was
-- issued with (its fee, case type, PHIC part and rates), so that a form
-- agrees with the window to the cent whatever the doctor's rates are now.
WITH p AS (
    SELECT CASE WHEN ?5 = 'N' THEN ?1 END AS FirstNo, CASE WHEN ?5 = 'N' THEN ?2 END AS LastNo,
           CASE WHEN ifnull(?5, '') <> 'N' THEN substr(todate(?1), 1, 10) END AS FromDate,
           CASE WHEN ifnull(?5, '') <> 'N' THEN date(todate(?2), '+1 day') END AS ToDate),
chosen AS (
    SELECT v.VoucherNum FROM p JOIN tbBillRefundVoucher v ON v.VoucherNum >= p.FirstNo AND v.VoucherNum <= p.LastNo
    UNION
    SELECT v.VoucherNum FROM p JOIN tbBillRefundVoucher v ON v.IssuedDate >= p.FromDate AND v.IssuedDate < p.ToDate),
r AS (
    SELECT v.VoucherNum AS VoucherNo, v.IssuedDate AS VoucherDate, v.ReleaseDate, v.DoctorID,
           CASE WHEN d.DoctorID IS NULL THEN NULL
                ELSE 'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') END AS DoctorName,
           v.AccountNum AS BankAccount, v.IDNum,
           coalesce(nullif(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, ''), ', '), v.IDNum) AS PxName,
           CASE WHEN v.CaseType IS NULL OR v.CaseType = '' COLLATE BINARY THEN 'Private Case' ELSE v.CaseType END
               AS CaseType,
           ifnull(v.FeeAmount, 0) AS Fee, ifnull(v.PHICAmount, 0) AS PHICPF, ifnull(v.VatRate, 0) / 100.0 AS vat,
           ifnull(v.WTaxRate, 0) / 100.0 AS WithHoldingTax, ifnull(v.CapitalStockRate, 0) AS capitalstock
    FROM chosen c
    JOIN tbBillRefundVoucher v ON v.VoucherNum = c.VoucherNum
    LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = v.DoctorID
    LEFT JOIN patient_Data.tbPatient ip ON ip.IDNum = v.IDNum
    LEFT JOIN patient_Data.tbOutPatient op ON ip.IDNum IS NULL AND op.IDNum = v.IDNum
    LEFT JOIN patient_Data.tbMaster m ON m.HospNum = coalesce(ip.HospNum, op.HospNum)
    WHERE ifnull(v.Status, '') <> 'R' AND (ifnull(?3, '') = '' OR v.DoctorID = ?3))
SELECT VoucherNo, VoucherDate, ReleaseDate, DoctorID, DoctorName, BankAccount, IDNum, PxName, CaseType, PHICPF,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'ProfFee', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS ProfFee,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'HospShare', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS HospShare,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'GrossRefund', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS GrossRefund,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetOfVat', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS NetOfVat,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'Vat', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS Vat,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'WTax', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS WTax,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetOfTax', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS NetOfTax,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'CapitalStock', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS CapitalStock,
       tsql_udf('billing', 'fn_DoctorRefundAmount', 'NetAmount', Fee, PHICPF, CaseType, vat, WithHoldingTax, capitalstock) AS NetAmount
FROM r
WHERE ifnull(?4, '') = '' OR substr(CaseType, 1, 1) = ?4 COLLATE BINARY
ORDER BY CASE WHEN ?5 = 'N' THEN VoucherNo END, DoctorID, VoucherDate, VoucherNo;
