-- The last doctors' refund voucher number used (despite the column's name),
-- a full number "RF" and eight digits, in one row.
CREATE TABLE tbCashNextVoucher (
    NextVoucherNo varchar(20)
);

-- The doctors' fees that receipts posted, each once: the fee line ("FP") on
-- the patient's account.  A fee paid with a discount by a walk-in posts the
-- cash side too (payor ID "CASH"); that line is the same fee and is left out.
-- Lines of a cancelled receipt are no fee.  FeeLine names the line as the
-- vouchers keep it.
CREATE INDEX ixtbBillDailyBillFee ON tbBillDailyBill (TransCode, TransDate);
CREATE INDEX ixtbBillOpDailyOutFee ON tbBillOpDailyOut (TransCode, TransDate);
CREATE VIEW vwDoctorFees AS
    SELECT 'I' || f.LineID AS FeeLine, 0 AS Part, f.LineID AS Seq, f.IDNum, f.ItemID, f.Amount, f.TransDate,
           f.Payor, 'In Patient' AS PatientClass
    FROM tbBillDailyBill f
    WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH'
      AND NOT EXISTS (SELECT 1 FROM tbCashORMaster r WHERE r.RefNum = f.RefNum AND r.Status = 'C')
    UNION ALL
    SELECT 'O' || f.LineID, 1, f.LineID, f.IDNum, f.ItemID, f.Amount, f.TransDate, f.Payor, 'Out Patient'
    FROM tbBillOpDailyOut f
    WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH'
      AND NOT EXISTS (SELECT 1 FROM tbCashORMaster r WHERE r.RefNum = f.RefNum AND r.Status = 'C');
