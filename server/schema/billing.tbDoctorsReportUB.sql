-- The doctors' bank report as uploaded under a DV batch key (year, month and
-- batch joined as typed): one row per doctor of the period, with the
-- doctor's code at the bank, the account and the period's totals.  The
-- uploaded-report dialog reads it back by Batch.
CREATE TABLE tbDoctorsReportUB (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    Batch varchar(10),              -- DVYear, DVMonth and DVBatch joined
    DVYear varchar(4),
    DVMonth varchar(2),
    DVBatch varchar(4),
    StartDate datetime,             -- the report period
    EndDate datetime,
    Encoder varchar(30),            -- '' for all encoders
    TaxOption varchar(1),           -- 'W' with tax, 'O' without
    DoctorID varchar(20),
    DoctorName varchar(150),
    BankCode varchar(20),           -- the doctor's code at the bank
    BankAccount varchar(30),
    FeeLines integer,
    Gross money,
    Withholding money,
    Net money,
    UploadedAt datetime
);
CREATE INDEX ixtbDoctorsReportUBBatch ON tbDoctorsReportUB (Batch);
