-- The doctors' fees that a refund voucher pays (one not recalled, released
-- or not): each fee of a receipt with the receipt line that paid it
-- (vwFeeReceiptLines: LineID, and for a fee an assessment or a package
-- carries, its item, CommunicationID), the voucher, and the refusal that a
-- path giving the fee back to the payor shows.  A fee a voucher pays is
-- paid to its doctor: the refund, the line adjustment, the credit memo and
-- the cancellation of its receipt read this and refuse, naming the fee as
-- the receipt's line of the fee names it and the voucher, until the
-- voucher is recalled (a released voucher has been paid and is never
-- recalled).  A path that gives back one line asks for the fees of that
-- line, never for its doctor's: another line's fee of the same doctor
-- stops nothing.  Read per receipt, with the receipt number written on
-- this view's side.
CREATE VIEW vwFeeVouchers AS
SELECT fee.RefNum, fee.ItemID, v.VoucherNum, fee.FeeLine, fee.LineID, fee.CommunicationID,
       trim(ifnull(fee.ItemID, '') || ' '
            || coalesce((SELECT c.Particulars FROM tbCashChargeSlips c
                         WHERE c.LineID = fee.LineID AND c.ItemID = fee.ItemID), 'PROFESSIONAL FEE'))
       || ' of ' || fee.RefNum || ' is paid to its doctor by refund voucher ' || v.VoucherNum
       || '. Recall the voucher in Refund to Doctors before giving the fee back.' AS Refusal
FROM vwFeeReceiptLines fee
JOIN tbBillRefundVoucher v ON v.FeeLine = fee.FeeLine AND ifnull(v.Status, '') <> 'R';
