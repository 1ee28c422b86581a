-- The rows of the credit card report as its last preparation left them
-- (spCash_ReportCreditCard_Daily, _Preview, _Final, _Batch): one row per
-- card payment, with the batch it is in (empty when none yet) and that
-- batch's report date.  Each program preparing a report keeps its own rows,
-- under its key (APP_NAME() of its connections), and reads only those.
CREATE TABLE tbCashCardReport (
    ProgramKey varchar(128),
    RefNum varchar(20),
    Card varchar(50),
    TransDate datetime,
    Amount money,
    UserID varchar(20),
    Payor varchar(150),
    Batch varchar(20),
    ReportDate datetime
);
CREATE INDEX ixCashCardReportProgram ON tbCashCardReport (ProgramKey);
