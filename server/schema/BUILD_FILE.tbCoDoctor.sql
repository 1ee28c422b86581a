CREATE TABLE tbCoDoctor (
    DoctorID varchar(20) PRIMARY KEY,
    LastName varchar(50),
    FirstName varchar(50),
    MiddleName varchar(50),
    Department varchar(50),
    DoctorCode varchar(20),
    WRate float DEFAULT 0
);
