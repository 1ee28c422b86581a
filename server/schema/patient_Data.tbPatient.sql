-- In-patient admissions (IDNum: the admission number).
CREATE TABLE tbPatient (
    IDNum varchar(20) PRIMARY KEY,
    HospNum varchar(20),
    RoomID varchar(20),
    AdmDate datetime,
    BillingDate datetime,
    DcrDate datetime,
    DcrTime varchar(10),
    AccountNum varchar(20)
);
