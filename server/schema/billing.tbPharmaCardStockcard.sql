-- Pharmacy items sold with a discount card: one row per item of a receipt.
CREATE TABLE tbPharmaCardStockcard (
    PharmaCardID integer PRIMARY KEY AUTOINCREMENT,
    CardNum varchar(30),
    ItemID varchar(30),
    RefNum varchar(30),
    Quantity float,
    CardTypeID varchar(10),
    GrossAmount money,              -- cash price times quantity
    DiscountAmount money,           -- the card's discount
    NetAmount money,
    CardDiscount varchar(20),       -- the card's percentage as sent
    Remarks1 varchar(50),
    Remarks2 varchar(50),
    CashPrice varchar(20),
    PostedAt datetime
);
CREATE INDEX ixPharmaCardStockcardRef ON tbPharmaCardStockcard (RefNum);
