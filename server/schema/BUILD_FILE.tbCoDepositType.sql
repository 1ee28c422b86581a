-- Kinds of deposit a patient can make on the account.
CREATE TABLE tbCoDepositType (
    Code varchar(10) PRIMARY KEY,
    Description varchar(100)
);
