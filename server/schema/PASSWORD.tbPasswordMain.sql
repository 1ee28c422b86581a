-- The employee master. Password holds the password scrambled by the log-in's
-- scrambler (never the plain text); Right_Code1 and Right_Code2 are the user's
-- rights letters ("S" marks a supervisor).
CREATE TABLE tbPasswordMain (
    EmployeeID varchar(20) PRIMARY KEY,
    UserName varchar(50),
    LastName varchar(50),
    FirstName varchar(50),
    MiddleName varchar(50),
    Password varchar(100),
    DepartmentID varchar(10),
    Right_Code1 varchar(1),
    Right_Code2 varchar(1)
);
