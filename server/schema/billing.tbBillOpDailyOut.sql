-- Payment, discount, deposit and professional-fee lines on the accounts of
-- out-patients and walk-ins, written by spCash_SavePayment_Discount.
CREATE TABLE tbBillOpDailyOut (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    IDNum varchar(30),              -- the patient's ID number (the payor's when none)
    Payor varchar(150),
    Amount money,                   -- negative for a refund or discount
    UserID varchar(30),
    LineKind varchar(5),            -- C, D, P or MD
    CheckNum varchar(30),
    LineMark varchar(5),
    Source varchar(10),
    ReferenceNo varchar(30),
    TransDate datetime,             -- the collection date
    PayorIDNum varchar(30),
    TransCode varchar(10),
    ItemID varchar(30),             -- a doctor's code for a fee line
    PatientType varchar(2),
    RefNum varchar(30),             -- receipt number
    LineType varchar(10),
    ChargeSlip varchar(30),
    Quantity float,
    DiscountCode varchar(10),
    Discount money,
    PaymentLetter varchar(5),
    FirstMark varchar(5),
    SecondMark varchar(5),
    WTaxYN varchar(5),
    AccountNum varchar(30),
    Memo varchar(100),
    PostedAt datetime
);
-- A receipt's lines of one kind (its fee lines, TransCode 'FP') are sought
-- by the receipt: with the receipt alone in this index, a read of them
-- seeks the kind's index instead, every fee line ever stored.
CREATE INDEX ixtbBillOpDailyOutRef ON tbBillOpDailyOut (RefNum, TransCode);
CREATE INDEX ixtbBillOpDailyOutID ON tbBillOpDailyOut (IDNum);
