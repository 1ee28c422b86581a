-- The cashiering options of the hospital: one row (none means the defaults).
CREATE TABLE tbCashOptions (
    HeadCashierID varchar(20),
    SaveReading varchar(1),
    ReadingRevenue varchar(10),
    ReadingItem varchar(20),
    ReadingPercent float DEFAULT 0,
    ShiftReports bit DEFAULT 0,
    AcctgReports bit DEFAULT 0,
    MaxReceiptEntries int DEFAULT 10,
    CashReceiptStyle varchar(1) DEFAULT 'A',
    PaymentReceiptStyle varchar(1) DEFAULT 'A',
    ItemizedReceiptStyle varchar(1),
    PackageReceiptStyle varchar(1),
    RowLimit int DEFAULT 10,
    IncludePF bit DEFAULT 1,
    Discount bit DEFAULT 1,
    ViewReceipt bit DEFAULT 0,
    TransNum int
);
