-- The doctors' fees that a refund voucher pays (one not recalled, released
-- or not): each fee line of a receipt with its doctor (ItemID, as the fee
-- line and the receipt's line of the fee store it), the voucher, and the
-- refusal that a path giving the fee back to the payor shows.  A fee a
-- voucher pays is paid to its doctor: the refund, the line adjustment, the
-- credit memo and the cancellation of its receipt read this and refuse,
-- naming the fee as the receipt's line does and the voucher, until the
-- voucher is recalled (a released voucher has been paid and is never
-- recalled).  Read per receipt, with the receipt number written on this
-- view's side.
CREATE VIEW vwFeeVouchers AS
SELECT RefNum, ItemID, VoucherNum, FeeLine,
       trim(ifnull(ItemID, '') || ' '
            || coalesce((SELECT c.Particulars FROM vwOwnLines c
                         WHERE c.RefNum = fee.RefNum AND c.ItemID = fee.ItemID
                         ORDER BY c.LineID LIMIT 1), 'PROFESSIONAL FEE'))
       || ' of ' || RefNum || ' is paid to its doctor by refund voucher ' || VoucherNum
       || '. Recall the voucher in Refund to Doctors before giving the fee back.' AS Refusal
FROM (
  SELECT f.RefNum, f.ItemID, v.VoucherNum, 'I' || f.LineID AS FeeLine
  FROM tbBillDailyBill f
  JOIN tbBillRefundVoucher v ON v.FeeLine = 'I' || f.LineID AND ifnull(v.Status, '') <> 'R'
  WHERE f.TransCode = 'FP'
  UNION ALL
  SELECT f.RefNum, f.ItemID, v.VoucherNum, 'O' || f.LineID
  FROM tbBillOpDailyOut f
  JOIN tbBillRefundVoucher v ON v.FeeLine = 'O' || f.LineID AND ifnull(v.Status, '') <> 'R'
  WHERE f.TransCode = 'FP'
) fee;
