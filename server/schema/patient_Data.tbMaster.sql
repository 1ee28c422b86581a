-- One row per patient of the hospital (hospital number), whatever the visit.
CREATE TABLE tbMaster (
    HospNum varchar(20) PRIMARY KEY,
    LastName varchar(50),
    FirstName varchar(50),
    MiddleName varchar(50),
    Address varchar(200),
    CivilStatus varchar(2),
    Sex varchar(1),
    BirthDate datetime,
    HouseStreet varchar(100),
    Barangay varchar(50),
    Town varchar(50),
    Province varchar(50)
);
-- The patient search reads patients in name order, and by the beginning of
-- "last name, first name".
CREATE INDEX tbMaster_PatientName ON tbMaster (
    rtrim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '')), HospNum);
CREATE INDEX tbMaster_LastFirst ON tbMaster ((ifnull(LastName, '') || ', ' || ifnull(FirstName, '')) COLLATE TSQL);
-- The regular patient search reads patients by the beginning of the last
-- name, their hospital numbers from the index alone.
CREATE INDEX tbMaster_LastName ON tbMaster (LastName, HospNum);
