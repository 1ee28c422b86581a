-- Out-patient visits (IDNum: the visit number).
CREATE TABLE tbOutPatient (
    IDNum varchar(20) PRIMARY KEY,
    HospNum varchar(20),
    AdmDate datetime,
    DcrDate datetime,
    DcrTime varchar(10),
    AccountNum varchar(20)
);
-- A patient's visits (with their discharge date and number, for the
-- regular patient search), and those not yet discharged by number.
CREATE INDEX tbOutPatient_HospNum ON tbOutPatient (HospNum, DcrDate, IDNum);
CREATE INDEX tbOutPatient_Current ON tbOutPatient (DcrDate, IDNum);
-- Those not yet discharged by hospital number, from the index alone: the
-- regular patient search finds them by their patients' names.
CREATE INDEX tbOutPatient_CurrentPatient ON tbOutPatient (DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL;
