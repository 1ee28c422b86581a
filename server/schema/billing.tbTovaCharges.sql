-- Charge lines posted on a patient's account by the billing procedures; a
-- discount is a credit line (DrCr 'C') under the control number of its
-- posting.
CREATE TABLE tbTovaCharges (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    PatientType varchar(2),
    IDNum varchar(20),
    ControlNum varchar(20),
    ItemID varchar(20),
    Quantity float,
    Amount money,
    UserID varchar(30),
    DrCr varchar(1),
    PostedAt datetime
);
