-- The doctors' taxpayer identification numbers, for the tax lists.
UPDATE BUILD_FILE..tbCoDoctor SET TIN = '123-456-789-000' WHERE DoctorID = 'D001';
UPDATE BUILD_FILE..tbCoDoctor SET TIN = '234-567-891-000' WHERE DoctorID = 'D002';
UPDATE BUILD_FILE..tbCoDoctor SET TIN = '345-678-912-000' WHERE DoctorID = 'D003';
