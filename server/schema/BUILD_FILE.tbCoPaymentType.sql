-- Payment (account) codes that a cashier types as the payment code of a
-- receipt.  WithSubCode: the payment asks for a sub-code.
CREATE TABLE tbCoPaymentType (
    PaymentID varchar(10) PRIMARY KEY,
    PaymentDesc varchar(100),
    AccountCode varchar(20),
    RevenueID varchar(10),
    WithSubCode bit DEFAULT 0
);
