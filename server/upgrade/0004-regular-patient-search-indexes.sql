-- The regular patient search reads the hospital numbers of the patients
-- whose last name begins with what was typed, and their registrations (all,
-- or those not yet discharged), from indexes alone: tbMaster_LastName with
-- the hospital number, a patient's registrations by hospital number with
-- their discharge date and number, those not yet discharged by hospital
-- number.
DROP INDEX patient_Data.tbMaster_LastName;
CREATE INDEX patient_Data.tbMaster_LastName ON tbMaster (LastName, HospNum);
DROP INDEX patient_Data.tbPatient_HospNum;
CREATE INDEX patient_Data.tbPatient_HospNum ON tbPatient (HospNum, DcrDate, IDNum);
DROP INDEX patient_Data.tbOutPatient_HospNum;
CREATE INDEX patient_Data.tbOutPatient_HospNum ON tbOutPatient (HospNum, DcrDate, IDNum);
CREATE INDEX patient_Data.tbPatient_CurrentPatient ON tbPatient (DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL;
CREATE INDEX patient_Data.tbOutPatient_CurrentPatient ON tbOutPatient (DcrDate, HospNum, IDNum) WHERE DcrDate IS NULL;
