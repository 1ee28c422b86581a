-- Stores the last doctors' refund voucher number used (1 the number).
UPDATE tbCashNextVoucher SET NextVoucherNo = ?1;
INSERT INTO tbCashNextVoucher (NextVoucherNo) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM tbCashNextVoucher);
