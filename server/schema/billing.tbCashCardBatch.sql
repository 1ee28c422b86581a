-- Batches of card transactions sent to the banks, one per report.
CREATE TABLE tbCashCardBatch (
    Batch varchar(20),
    ReportDate datetime
);
