-- Back to version 2: the program of version 2 counts a return against its
-- item on the receipt, whichever slip it came back from, so the sale row a
-- return names goes with its index; what each item has out on each receipt
-- is the same sum either way.  The pairs this step moved stay: each pair
-- leaves its item's stock card as it stands, which version 2 reads as its own
-- rows, and an upgrade again knows them by their PostedBy.
DROP INDEX INVENTORY.ixStockCardSale;
ALTER TABLE INVENTORY.tbStockCard DROP COLUMN SaleID;
