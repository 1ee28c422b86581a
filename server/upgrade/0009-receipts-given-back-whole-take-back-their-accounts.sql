-- A receipt cancelled or adjusted whole by another cashier or in another
-- shift than the one who took it is booked in the shift of the cashier who
-- gave it back (tbCashORMaster.CancelShift), so that the shift that took the
-- money keeps it in its report.  One another cashier gave back before this
-- step is booked in that cashier's drawer, in the shift his terminal is in
-- (the receipt's own when it names none), as the cancellation books it; one
-- its own cashier gave back keeps none, void in the drawer that took it.
ALTER TABLE billing.tbCashORMaster ADD COLUMN CancelShift varchar(5);
UPDATE billing.tbCashORMaster
    SET CancelShift = COALESCE((SELECT NULLIF(t.Shift, '') FROM billing.tbCashReceiptTerminal t
                                WHERE t.TerminalID = billing.tbCashORMaster.CancelledBy), Shift, '')
    WHERE Status = 'C' AND IFNULL(CancelledBy, '') <> '' AND CancelledBy <> IFNULL(UserID, '');
-- What the releases before left of a receipt given back whole (Cancel OR,
-- or Adjust: an adjustment whose assessment items are open again; a
-- Correction leaves them paid by it and keeps what it wrote), mended as this
-- release's handback writes it:
-- - the departments' charge slips it paid, still marked paid by it (none
--   has paid them since), are open again to be paid;
-- - every account line under its number on a patient's account that still
--   adds up to anything with the lines alike
--   (patient, kind, code, slip, item) gets a line of the opposite amount,
--   dated the receipt's collection date, memo "REVERSAL", written by this
--   step (its UserID the step's name), so the books say what was mended;
-- - the discharge notice of its patient that says he paid on its day, when
--   no other receipt of his stands that day, says again he has not paid.
CREATE TEMP TABLE tmpGivenBackWhole AS
SELECT m.RefNum, m.IDNum, substr(m.CutOffDate, 1, 10) AS Day, m.CutOffDate
FROM billing.tbCashORMaster m
WHERE m.Status = 'C'
  AND (IFNULL(m.CancelKind, 'C') = 'C'
       OR NOT EXISTS (SELECT 1 FROM billing.tbCashAssessment a WHERE a.ReceiptNum = m.RefNum AND a.Status = 'P'));
UPDATE billing.tbCashChargeSlipMaster SET Status = '', RefNum = NULL
    WHERE Status = 'P' AND RefNum IN (SELECT RefNum FROM temp.tmpGivenBackWhole);
INSERT INTO billing.tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source,
    ReferenceNo, TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity,
    DiscountCode, Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -g.Amount, '0009-receipts-given-back-whole-take-back-their-accounts', b.LineKind,
    b.CheckNum, b.LineMark, b.Source, b.ReferenceNo, g.CutOffDate, b.PayorIDNum, b.TransCode, b.ItemID,
    b.PatientType, b.RefNum, b.LineType, b.ChargeSlip, -g.Quantity, b.DiscountCode, -g.Discount, b.PaymentLetter,
    b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum, 'REVERSAL', tsql_getdate()
FROM (SELECT max(x.LineID) AS LineID, w.CutOffDate, round(total(x.Amount), 2) AS Amount,
             round(total(x.Discount), 2) AS Discount, total(x.Quantity) AS Quantity
      FROM temp.tmpGivenBackWhole w JOIN billing.tbBillDailyBill x ON x.RefNum = w.RefNum
      GROUP BY x.RefNum, x.IDNum, x.LineKind, x.TransCode, IFNULL(x.ChargeSlip, ''), IFNULL(x.ItemID, ''),
               IFNULL(x.PayorIDNum, ''), IFNULL(x.LineMark, '')
      HAVING round(total(x.Amount), 2) <> 0 OR round(total(x.Discount), 2) <> 0) g
JOIN billing.tbBillDailyBill b ON b.LineID = g.LineID
ORDER BY g.LineID;
INSERT INTO billing.tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source,
    ReferenceNo, TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity,
    DiscountCode, Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -g.Amount, '0009-receipts-given-back-whole-take-back-their-accounts', b.LineKind,
    b.CheckNum, b.LineMark, b.Source, b.ReferenceNo, g.CutOffDate, b.PayorIDNum, b.TransCode, b.ItemID,
    b.PatientType, b.RefNum, b.LineType, b.ChargeSlip, -g.Quantity, b.DiscountCode, -g.Discount, b.PaymentLetter,
    b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum, 'REVERSAL', tsql_getdate()
FROM (SELECT max(x.LineID) AS LineID, w.CutOffDate, round(total(x.Amount), 2) AS Amount,
             round(total(x.Discount), 2) AS Discount, total(x.Quantity) AS Quantity
      FROM temp.tmpGivenBackWhole w JOIN billing.tbBillOpDailyOut x ON x.RefNum = w.RefNum
      GROUP BY x.RefNum, x.IDNum, x.LineKind, x.TransCode, IFNULL(x.ChargeSlip, ''), IFNULL(x.ItemID, ''),
               IFNULL(x.PayorIDNum, ''), IFNULL(x.LineMark, '')
      HAVING round(total(x.Amount), 2) <> 0 OR round(total(x.Discount), 2) <> 0) g
JOIN billing.tbBillOpDailyOut b ON b.LineID = g.LineID
ORDER BY g.LineID;
UPDATE station.tbNurseDischargeNotice SET PaidDate = NULL, AmountPaid = NULL
    WHERE PaidDate IS NOT NULL
      AND EXISTS (SELECT 1 FROM temp.tmpGivenBackWhole w
                  WHERE w.IDNum = station.tbNurseDischargeNotice.IDNum
                    AND w.Day = substr(station.tbNurseDischargeNotice.PaidDate, 1, 10))
      AND NOT EXISTS (SELECT 1 FROM billing.tbCashORMaster o
                      WHERE o.IDNum = station.tbNurseDischargeNotice.IDNum
                        AND substr(o.CutOffDate, 1, 10) = substr(station.tbNurseDischargeNotice.PaidDate, 1, 10)
                        AND o.RefNum LIKE 'OR%' AND IFNULL(o.Status, '') NOT IN ('C', 'P'));
DROP TABLE temp.tmpGivenBackWhole;
