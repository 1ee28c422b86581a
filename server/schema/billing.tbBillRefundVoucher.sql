-- Refund vouchers of doctors' professional fees (RF numbers).
CREATE TABLE tbBillRefundVoucher (
    VoucherNum varchar(20) PRIMARY KEY,
    DoctorID varchar(20),
    IDNum varchar(20),              -- the patient's admission or visit
    -- What the voucher was issued with, kept as it was: a later change of the
    -- doctor's rates or bank account, or of the admission's case or PHIC
    -- part, changes no issued voucher.  The amounts are the refund's
    -- computation unrounded (every reader rounds once, as it shows them).
    AccountNum varchar(30),         -- the doctor's bank account
    FeeAmount money,                -- the fee it refunds
    PHICAmount money,               -- PHIC's part of the fee
    CaseType varchar(30),           -- the admission's case type (Null: none)
    WTaxRate float,                 -- withholding tax, percent
    VatRate float,                  -- VAT, percent
    CapitalStockRate float,         -- capital-stock deduction, percent
    HospShare float,
    GrossRefund float,
    NetOfVat float,
    VatAmount float,
    NetOfTax float,
    CapitalStock float,
    NetAmount float,                -- what the doctor is paid
    RefundAmount money,             -- the same, as the voucher batches copy it
    WTaxAmount money,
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
