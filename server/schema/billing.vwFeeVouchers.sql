-- The doctors' fees that a refund voucher pays (one not recalled, released
-- or not): each fee of a receipt with the receipt line that paid it
-- (vwFeeReceiptLines: LineID, and for a fee an assessment or a package
-- carries, its item, CommunicationID), the voucher, and the refusal that a
-- path giving the fee back to the payor shows.  A fee a voucher pays is
-- paid to its doctor: the refund, the line adjustment, the credit memo and
-- the cancellation of its receipt and the temporary receipt's application
-- to an official receipt read this and refuse, naming the fee by its own
-- name (the typed fee's line, the assessment's or package's item, the
-- slip's item; a reading fee is no "PROFESSIONAL FEE") and the voucher,
-- until the voucher is recalled.  A released voucher has been paid out and
-- is never recalled: its refusal says so, and that the line stays as it
-- is.  A path that gives back one line asks for the fees of that
-- line, never for its doctor's: another line's fee of the same doctor
-- stops nothing.  Read per receipt, with the receipt number written on
-- this view's side.
CREATE VIEW vwFeeVouchers AS
SELECT fee.RefNum, fee.ItemID, v.VoucherNum, fee.FeeLine, fee.LineID, fee.CommunicationID,
       trim(ifnull(fee.ItemID, '') || ' '
            || coalesce((SELECT c.Particulars FROM tbCashChargeSlips c
                         WHERE c.LineID = fee.LineID AND c.ItemID = fee.ItemID),
                        (SELECT a.Description FROM tbCashCommunication c
                         JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER)
                         WHERE c.CommunicationID = fee.CommunicationID),
                        (SELECT d.Description FROM tbCashChargeSlipDetail d
                         WHERE d.SlipNum = fee.ChargeSlip AND d.ItemID = fee.ItemID AND IFNULL(fee.ChargeSlip, '') <> ''
                         LIMIT 1),
                        'PROFESSIONAL FEE'))
       || ' of ' || fee.RefNum
       || CASE WHEN v.ReleaseDate IS NULL
               THEN ' is paid to its doctor by refund voucher ' || v.VoucherNum
                    || '. Recall the voucher in Refund to Doctors before giving the fee back.'
               ELSE ' is paid out to its doctor by refund voucher ' || v.VoucherNum
                    || ', which is released: the fee cannot be given back, and its line stays as it is.' END
           AS Refusal
FROM vwFeeReceiptLines fee
JOIN tbBillRefundVoucher v ON v.FeeLine = fee.FeeLine AND ifnull(v.Status, '') <> 'R';
