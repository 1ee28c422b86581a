CREATE TABLE tbCoDoctor (
    DoctorID varchar(20) PRIMARY KEY,
    LastName varchar(50),
    FirstName varchar(50),
    MiddleName varchar(50),
    Department varchar(50),
    DoctorCode varchar(20),
    WRate float DEFAULT 0,          -- withholding tax, percent
    VatRate float DEFAULT 0,        -- VAT of the doctor's fees, percent
    CapitalStock float DEFAULT 0,   -- capital-stock deduction, percent
    BankAccount varchar(30)         -- where the doctor's refunds are paid
);
