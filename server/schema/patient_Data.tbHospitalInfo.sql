CREATE TABLE tbHospitalInfo (
    Company varchar(100),
    Address1 varchar(200),
    ClientName varchar(50),
    isSepORVAT bit DEFAULT 0,
    MTSServerName varchar(50),
    FinanceOfficer varchar(100),
    Bookkeeper varchar(100),
    Administrator varchar(100),
    HeadCashier varchar(100),
    ReceivablePassword varchar(50)
);
