-- Refund vouchers of doctors' professional fees (RF numbers).
CREATE TABLE tbBillRefundVoucher (
    VoucherNum varchar(20) PRIMARY KEY,
    DoctorID varchar(20),
    IDNum varchar(20),              -- the patient's admission or visit
    AccountNum varchar(30),         -- the doctor's bank account
    FeeAmount money,                -- the fee it refunds
    RefundAmount money,
    WTaxAmount money,
    WTaxRate float,
    VatRate float,
    IssuedDate datetime,            -- the process date
    FeeLine varchar(20),            -- the fee it refunds: 'I' or 'O' and the line of
                                    -- tbBillDailyBill or tbBillOpDailyOut
    TransDate datetime,             -- the fee's date
    Status varchar(5),              -- 'R' once recalled: its fee is pending again
    ProcessedAt datetime,
    ReleaseDate datetime            -- Null until the voucher is released
);
-- The processed vouchers of a date range.
CREATE INDEX ixtbBillRefundVoucherIssued ON tbBillRefundVoucher (IssuedDate);
-- A fee is refunded by one voucher at most, a recalled one aside.
CREATE UNIQUE INDEX ixtbBillRefundVoucherFee ON tbBillRefundVoucher (FeeLine)
    WHERE FeeLine IS NOT NULL AND ifnull(Status, '') <> 'R';
