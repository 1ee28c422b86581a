-- Whether an employee may act as collector or cashier (1 employee ID): a row
-- when the employee is on the employee master.
SELECT EmployeeID, LastName, FirstName, MiddleName
    FROM PASSWORD.tbPasswordMain
    WHERE EmployeeID = ?1;
