-- Stock movements of the stock card: items sold or returned on a receipt,
-- drugs of a temporary receipt posted as an OR, and packages.
CREATE TABLE tbStockCard (
    StockCardID integer PRIMARY KEY AUTOINCREMENT,
    LocationCode varchar(10),       -- stock location or stock-card revenue
    TransType varchar(10),          -- "CASH" for a drug movement
    Source varchar(20),
    ItemID varchar(30),
    TransDate datetime,             -- server time of the posting
    RevenueID varchar(10),          -- stock-card revenue
    RefNum varchar(30),             -- receipt (OR or PR) number
    Quantity float,                 -- negative for a return
    UnitCost money,
    Amount money,
    UserID varchar(30),
    DiscountCode varchar(30),
    DrCr varchar(2),
    LocationID varchar(10),
    PatientClass varchar(5),
    ChargeSlip varchar(30),
    Status varchar(2),
    Discounted bit DEFAULT 0,
    DiscountAmount money DEFAULT 0,
    IDNum varchar(30),              -- package postings
    AccountCode varchar(30),        -- package postings
    PostedBy varchar(60),           -- the procedure that wrote the row
    SaleID integer                  -- a return: the sale row it gives back (vwGoodsOut)
);
-- A receipt's stock card is read by its lines' items (the credit memo look-up).
CREATE INDEX ixStockCardRef ON tbStockCard (RefNum, ItemID);
-- What came back of a sale row is read by the row.  Only returns name one:
-- a sale's own rows, whose SaleID is Null, stay out of this index, or a read
-- of one receipt's sale rows (SaleID IS NULL) could seek there every sale of
-- every receipt ever stored instead of the receipt's own rows.
CREATE INDEX ixStockCardSale ON tbStockCard (SaleID) WHERE SaleID IS NOT NULL;
