-- Principal ORs: one row per principal OR number with its report and remittance dates.
CREATE TABLE tbCashPrincipalOR (
    PrincipalOR varchar(20) PRIMARY KEY,
    ReportDate datetime,
    UserID varchar(20),
    RemitDate datetime,
    Shift varchar(5)
);
