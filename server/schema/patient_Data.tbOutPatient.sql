-- Out-patient visits (IDNum: the visit number).
CREATE TABLE tbOutPatient (
    IDNum varchar(20) PRIMARY KEY,
    HospNum varchar(20),
    AdmDate datetime,
    DcrDate datetime,
    DcrTime varchar(10),
    AccountNum varchar(20)
);
