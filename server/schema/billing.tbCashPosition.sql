-- The cashier's cash position of each report date (spCash_UpdatePosition):
-- balance brought forward, the day's receipts, the checks paid out and the
-- net cash, with free notes.
CREATE TABLE tbCashPosition (
    ReportDate datetime PRIMARY KEY,
    Balance money,
    ReceiptSeries varchar(200),
    ReceiptAmount money,
    ReceiptNotes varchar(2000),
    CheckSeries varchar(200),
    CheckAmount money,
    Notes varchar(2000),
    NetCash money,
    SavedAt datetime
);
