-- In-patient admissions (IDNum: the admission number).
CREATE TABLE tbPatient (
    IDNum varchar(20) PRIMARY KEY,
    HospNum varchar(20),
    RoomID varchar(20),
    AdmDate datetime,
    BillingDate datetime,
    DcrDate datetime,
    DcrTime varchar(10),
    AccountNum varchar(20),
    CaseType varchar(20),           -- 'House Case' or 'Private Case'; Null counts as private
    PHICPF money                    -- PHIC's part of each doctor's fee of the admission
);
-- A patient's admissions (with their discharge date and number, for the
-- regular patient search), and those not yet discharged by number.
CREATE INDEX tbPatient_HospNum ON tbPatient (HospNum, DcrDate, IDNum);
CREATE INDEX tbPatient_Current ON tbPatient (DcrDate, IDNum);
-- Those not yet discharged by hospital number, from the index alone: the
-- regular patient search finds them by their patients' names.
CREATE INDEX tbPatient_CurrentPatient ON tbPatient (DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL;
