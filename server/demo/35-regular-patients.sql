-- Registration details of the demo patients, read by the regular patient search.
UPDATE patient_Data..tbMaster SET CivilStatus = '2', Sex = 'M', BirthDate = '07/14/1968', HouseStreet = '4 Pier Street', Barangay = 'Harborside', Town = 'Port Elling', Province = 'Lowmoor' WHERE HospNum = 'H000101';
UPDATE patient_Data..tbMaster SET CivilStatus = '1', Sex = 'F', BirthDate = '02/29/1992', HouseStreet = '19 Hill Road', Barangay = 'Upper Town', Town = 'Port Elling', Province = 'Lowmoor' WHERE HospNum = 'H000102';
UPDATE patient_Data..tbMaster SET CivilStatus = NULL, Sex = 'M', BirthDate = '11/03/2001', HouseStreet = '7 Market Lane', Barangay = NULL, Town = 'Port Elling', Province = 'Lowmoor' WHERE HospNum = 'H000103';
