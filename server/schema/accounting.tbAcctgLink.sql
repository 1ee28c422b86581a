-- The days and kinds of documents handed to the accounting books: BatchType
-- 'CR' for the cash receipts of a collection date; a Status marks the day
-- taken in (a row without one is a day announced but still open).
CREATE TABLE tbAcctgLink (
    BatchDate datetime,
    BatchType varchar(5),
    Status varchar(5),
    PostedAt datetime
);
CREATE INDEX ixAcctgLinkDate ON tbAcctgLink (BatchDate, BatchType);
-- The cash receipts book: one line per official receipt handed over.
CREATE TABLE tbAcctgCashReceipts (
    BatchDate datetime,
    RefNum varchar(20),
    UserID varchar(20),
    PaymentFrom varchar(150),
    Amount money,
    CashAmount money,
    CheckAmount money,
    CardAmount money
);
CREATE INDEX ixAcctgCashReceiptsDate ON tbAcctgCashReceipts (BatchDate);
