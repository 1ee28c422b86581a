-- The card payments of official receipts, one row per receipt paid (partly)
-- by card (spCash_SaveCardMaster).
CREATE TABLE tbCashCardMaster (
    RefNum varchar(20),
    Card varchar(50),
    TransDate datetime,
    Amount money,
    UserID varchar(20),
    IDNum varchar(20),
    Reference varchar(30),
    Payor varchar(150),
    Particulars varchar(1000),
    EncodedBy varchar(20),
    ORNumber varchar(20),
    Status varchar(5),
    PostedAt datetime,
    -- A cancelled card transaction (Status 'C'): 'C' cancelled, 'A' adjusted.
    CancelKind varchar(2),
    CancelDate datetime
);
CREATE INDEX ixCashCardMasterRefNum ON tbCashCardMaster (RefNum);
