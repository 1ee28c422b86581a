-- The drawee banks of checks.
CREATE TABLE tbCoBank (
    BankID varchar(10) PRIMARY KEY,
    Description varchar(100)
);
