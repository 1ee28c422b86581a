-- Back to version 4: the sale-row index over every stock row, as it was; no
-- row changes.
DROP INDEX INVENTORY.ixStockCardSale;
CREATE INDEX INVENTORY.ixStockCardSale ON tbStockCard (SaleID);
