-- A pharmacy item sold with a discount card.  Values in order: 1 card
-- number, 2 item ID, 3 receipt number, 4 quantity, 5 card type, 6 gross
-- (cash price times quantity), 7 card discount, 8 net, 9 card percentage,
-- 10 and 11 (spare), 12 cash price.
INSERT INTO billing.tbPharmaCardStockcard (CardNum, ItemID, RefNum, Quantity, CardTypeID, GrossAmount,
    DiscountAmount, NetAmount, CardDiscount, Remarks1, Remarks2, CashPrice, PostedAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, tsql_getdate());
