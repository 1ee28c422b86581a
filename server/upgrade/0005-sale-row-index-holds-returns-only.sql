-- The sale-row index holds the returns alone: the sales' own rows (SaleID
-- Null) in it let a read of one receipt's sale rows seek every sale ever
-- stored, which grew a line adjustment and a card cancellation with the
-- folder's history.  The rows themselves are unchanged.
DROP INDEX INVENTORY.ixStockCardSale;
CREATE INDEX INVENTORY.ixStockCardSale ON tbStockCard (SaleID) WHERE SaleID IS NOT NULL;
