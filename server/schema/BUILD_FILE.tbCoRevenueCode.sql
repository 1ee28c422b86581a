-- Revenue (transaction) codes. RWith 'Y': its charges name an item;
-- LocationID: the stock location of stock items (empty for others);
-- LGRP 'D': a discount class.
CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(10) PRIMARY KEY,
    ItemName varchar(100),
    AccountCode varchar(10),
    GroupCode varchar(10),
    RWith varchar(1),
    DRCR varchar(2),
    LocationID varchar(10),
    LGRP varchar(1),
    CashierActive varchar(1),
    VAT bit DEFAULT 0
);
