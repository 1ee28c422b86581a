-- Cash assessments: what a department has assessed a payor to pay at the
-- cashier, one row per item.  Status empty while pending.
CREATE TABLE tbCashAssessment (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    RefNum varchar(20) NOT NULL,     -- the assessment number
    AssessDate datetime,
    PayorName varchar(150),
    IDNum varchar(20),
    HospNum varchar(20),
    ERPatient bit DEFAULT 0,
    RevenueID varchar(10),
    ItemID varchar(30),
    Description varchar(150),
    Quantity float,
    Amount money,
    Status varchar(2) DEFAULT '',
    ReceiptNum varchar(30),         -- the receipt that paid the item
    -- What the cashier's screen loads with the assessment.  Status: '' pending
    -- (available), 'R' revoked by the cost centre, 'E' expired, 'P' paid.
    AccountCode varchar(10),
    DepartmentID varchar(10),
    RequestDocID varchar(20),
    Communication bit DEFAULT 0,
    QFSProc varchar(5),
    CreditTrans varchar(1) DEFAULT 'N',
    OriginalSlip varchar(20),
    PackageCode varchar(20),
    PackageAmount money,
    CheckerID varchar(20),
    AssessUserID varchar(20),
    CardNum varchar(30),
    CardTypeID varchar(10),
    CardDiscount money DEFAULT 0,
    CashPrice money DEFAULT 0,
    ManuGross money DEFAULT 0,
    ManuDiscount money DEFAULT 0,
    Discount float DEFAULT 0,
    DiscountName varchar(60),
    DiscountType float DEFAULT 0,
    SeniorRate float DEFAULT 0.2
);
CREATE INDEX ixCashAssessmentRef ON tbCashAssessment (RefNum);
-- The pending items, which the assessment list shows.
CREATE INDEX ixCashAssessmentPending ON tbCashAssessment (ifnull(Status, ''));
-- The receipts that paid assessment items (a reversed receipt opens them again).
CREATE INDEX ixCashAssessmentReceipt ON tbCashAssessment (ReceiptNum);
