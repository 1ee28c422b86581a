-- Back to version 3: the patient indexes as they were; no row changes.
DROP INDEX patient_Data.tbPatient_CurrentPatient;
DROP INDEX patient_Data.tbOutPatient_CurrentPatient;
DROP INDEX patient_Data.tbMaster_LastName;
CREATE INDEX patient_Data.tbMaster_LastName ON tbMaster (LastName);
DROP INDEX patient_Data.tbPatient_HospNum;
CREATE INDEX patient_Data.tbPatient_HospNum ON tbPatient (HospNum);
DROP INDEX patient_Data.tbOutPatient_HospNum;
CREATE INDEX patient_Data.tbOutPatient_HospNum ON tbOutPatient (HospNum);
