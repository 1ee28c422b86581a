-- The card payments are read by day for the credit card report.
CREATE INDEX ixCashCardMasterTransDate ON tbCashCardMaster (TransDate);
