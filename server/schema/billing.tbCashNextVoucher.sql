-- The last doctors' refund voucher number used (despite the column's name),
-- a full number "RF" and eight digits, in one row.
CREATE TABLE tbCashNextVoucher (
    NextVoucherNo varchar(20)
);
