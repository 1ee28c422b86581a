-- Employees of a department (or of the administrators, '00') whose ID is the
-- text, or whose last name begins with it; by last and first name.
SELECT EmployeeID,
       TRIM(IFNULL(LastName, '') || ', ' || IFNULL(FirstName, '') || ' ' || IFNULL(MiddleName, '')) AS EmployeeName
    FROM PASSWORD.tbPasswordMain
    WHERE DepartmentID IN (?1, '00')
      AND (EmployeeID = TRIM(?2) OR LastName LIKE TRIM(?2) || '%')
    ORDER BY LastName, FirstName, EmployeeID;
