-- The doctors' fees as the doctors' reports and the bank reports show them:
-- every fee of vwDoctorFeeLines with the tax withheld from it.  A fee typed
-- at the window stands with the tax its receipt booked (a company's tax
-- line, the rate the cashier marked, or none when she marked none).  A fee
-- that a slip, an assessment or a package carries (its fee line keeps the
-- slip's number) comes with no tax of its own: it shows the tax its refund
-- voucher withholds, the voucher's own to the cent once one pays the fee,
-- else what a voucher issued now would withhold (fn_VoucherWithholding, as
-- the pending list shows it).  Net is the fee before the tax less the tax.
-- Read by the fees' days.
CREATE VIEW vwDoctorFees AS
SELECT FeeLine, Part, Seq, RefNum, UserID, TransDate, IDNum, Payor, ItemID, Amount, Gross, Withholding,
       Gross - Withholding AS Net
FROM (
  SELECT f.FeeLine, f.Part, f.Seq, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor, f.ItemID, f.Amount, f.Gross,
         CASE WHEN f.Withholding <> 0
                   OR IFNULL(CASE WHEN f.Part = 0 THEN (SELECT x.ChargeSlip FROM tbBillDailyBill x WHERE x.LineID = f.Seq)
                                  ELSE (SELECT x.ChargeSlip FROM tbBillOpDailyOut x WHERE x.LineID = f.Seq) END, '') = ''
              THEN f.Withholding
              ELSE coalesce((SELECT round(v.WTaxAmount, 2) FROM tbBillRefundVoucher v
                             WHERE v.FeeLine = f.FeeLine AND ifnull(v.Status, '') <> 'R'),
                            tsql_udf('billing', 'fn_VoucherWithholding', f.Amount, f.ItemID, f.IDNum, f.Part)) END
             AS Withholding
  FROM vwDoctorFeeLines f
);
