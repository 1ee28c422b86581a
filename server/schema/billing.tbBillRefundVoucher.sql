-- Refund vouchers of doctors' professional fees (RF numbers).
CREATE TABLE tbBillRefundVoucher (
    VoucherNum varchar(20) PRIMARY KEY,
    DoctorID varchar(20),
    IDNum varchar(20),              -- the patient's admission or visit
    AccountNum varchar(30),         -- the doctor's bank account
    RefundAmount money,
    WTaxAmount money,
    WTaxRate float,
    VatRate float,
    IssuedDate datetime
);
