-- Recalls the doctors' refund vouchers numbered from 1 to 2 (compared as
-- text): their fees are pending again and can be vouchered anew.  A range
-- holding no voucher to recall is refused, and so is one holding a released
-- voucher: its refund has been paid, and a fee pending again would be paid
-- twice.
SELECT raise_error(50004, 'Refund voucher ' || VoucherNum || ' is released: it cannot be recalled.')
    FROM (SELECT VoucherNum FROM tbBillRefundVoucher
          WHERE VoucherNum >= ?1 AND VoucherNum <= ?2 AND ifnull(Status, '') <> 'R' AND ReleaseDate IS NOT NULL
          ORDER BY VoucherNum LIMIT 1);
SELECT raise_error(50003, 'No refund voucher from ' || ?1 || ' to ' || ?2 || ' to recall.')
    WHERE NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher
                      WHERE VoucherNum >= ?1 AND VoucherNum <= ?2 AND ifnull(Status, '') <> 'R');
UPDATE tbBillRefundVoucher SET Status = 'R'
    WHERE VoucherNum >= ?1 AND VoucherNum <= ?2 AND ifnull(Status, '') <> 'R';
