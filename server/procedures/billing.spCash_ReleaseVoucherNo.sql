-- Releases the doctors' refund vouchers numbered from 1 to 2 (compared as
-- text) on the date 3.  A range holding no voucher (a recalled one aside)
-- is refused.
SELECT raise_error(50003, 'No refund voucher from ' || ?1 || ' to ' || ?2 || ' to release.')
    WHERE NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher
                      WHERE VoucherNum >= ?1 AND VoucherNum <= ?2 AND ifnull(Status, '') <> 'R');
UPDATE tbBillRefundVoucher SET ReleaseDate = todate(?3)
    WHERE VoucherNum >= ?1 AND VoucherNum <= ?2 AND ifnull(Status, '') <> 'R';
