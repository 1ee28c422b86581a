-- The receipt print buffer (addressed as BILLING..tbCashDumpOR, kept in a file
-- of its own that is not flushed to disk): the summary row of the receipt a cashier is
-- printing, one set of rows per user (userid = employee code).  Written by
-- spCash_SaveDumpTableVESK (and its _ZEL variant), read by the receipt report
-- OR.rpt, emptied for the user when the next receipt starts printing.
CREATE TABLE tbCashDumpOR (
    DumpID integer PRIMARY KEY AUTOINCREMENT,
    userid varchar(20),
    EntryCount int,
    AccountCode varchar(20),
    Particulars varchar(2000),
    Discount money,
    Amount money,
    RefNum varchar(20),
    AmountInWords varchar(500),
    CashMark varchar(1),
    CheckMark varchar(1),
    CardMark varchar(1),
    CheckNumber varchar(30),
    BankName varchar(60),
    NetAmount money,
    VATAmount money,
    VATExemptSales money,
    ZeroRatedSales money,
    TransDate datetime,
    CheckDate datetime,
    -- The title the receipt prints under, from its number: a temporary
    -- receipt (a PR number) must not pass for an official receipt on paper.
    ReceiptTitle varchar(20)
        GENERATED ALWAYS AS (CASE WHEN upper(substr(ltrim(IFNULL(RefNum, '')), 1, 2)) = 'PR' THEN 'TEMPORARY RECEIPT'
                                  ELSE 'OFFICIAL RECEIPT' END) VIRTUAL
);
CREATE INDEX ixCashDumpORUser ON tbCashDumpOR (userid);
