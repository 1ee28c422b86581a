-- Master entries of the performing departments, one per department and receipt.
CREATE TABLE tbCashDepartmentMaster (
    Master varchar(20),             -- LAB, PULMO, CARDIO, PT, NEURO, ECG, ENDO, NUCLEAR, MAMMO, WOMEN, MRI, RADIO
    RefNum varchar(30),
    TransDate datetime,
    PRIMARY KEY (Master, RefNum)
);
