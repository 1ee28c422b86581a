-- Companies that pay for patients (HMOs, employers); Class is the company's
-- class code.
CREATE TABLE tbCoCompany (
    CompanyID varchar(20) PRIMARY KEY,
    CompanyName varchar(100),
    Class varchar(10),
    AccountNum varchar(20)
);
