-- Requests sent to the department that performs an exam, one per paid item.
-- A request whose item is no longer paid by its receipt (refunded, or its
-- temporary receipt applied to an official receipt, whose money then pays
-- only that receipt's charges) is kept and marked withdrawn: Withdrawn holds
-- when, and is Null while the department is to perform it.  Paying the item
-- again sends a new request.
CREATE TABLE tbCashCommunication (
    CommunicationID integer PRIMARY KEY AUTOINCREMENT,
    RevenueID varchar(10),
    RefNum varchar(30),
    PatientName varchar(150),
    Amount money,
    Quantity float,
    AssessUserID varchar(30),
    ItemID varchar(30),
    SourceID varchar(30),
    RequestDocID varchar(30),
    AssessID varchar(30),
    HospNum varchar(30),
    DiscountCode varchar(30),
    NetAmount money,
    TransDate datetime,
    Withdrawn datetime
);
CREATE INDEX ixCashCommunicationRef ON tbCashCommunication (RefNum);
