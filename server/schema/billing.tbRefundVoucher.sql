-- Voucher batches: doctors' refund vouchers (of tbBillRefundVoucher)
-- collected on the bank report window and saved under a batch number (year,
-- month and batch), one row per voucher.  A voucher goes into one batch
-- only, so a batch saved again is refused rather than stored twice.
CREATE TABLE tbRefundVoucher (
    VoucherNum varchar(20) PRIMARY KEY,
    DoctorID varchar(20),
    IDNum varchar(30),
    RefundAmount money,
    AccountNum varchar(30),
    WTaxAmount money,
    WTaxRate float,
    VATRate float,
    DateIssue datetime,
    BatchNo varchar(10)
);
CREATE INDEX ixtbRefundVoucherBatch ON tbRefundVoucher (BatchNo);
