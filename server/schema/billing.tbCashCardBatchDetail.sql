-- The card payments of each batch of the credit card report, one row per
-- card payment (tbCashCardMaster.RefNum); a payment is in one batch at most.
CREATE TABLE tbCashCardBatchDetail (
    Batch varchar(20),
    RefNum varchar(20)
);
CREATE INDEX ixCashCardBatchDetailBatch ON tbCashCardBatchDetail (Batch);
CREATE UNIQUE INDEX ixCashCardBatchDetailRefNum ON tbCashCardBatchDetail (RefNum);
