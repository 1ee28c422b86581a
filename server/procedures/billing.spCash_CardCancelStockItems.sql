-- Returns to stock what a card transaction still has out: each of its sale
-- rows (item and slip) all it still has out after every return of it
-- (vwGoodsOut: its credit memos' returns among them), again with quantity
-- and amount negated, as the row's first movement names it, and naming the
-- row.  1 transaction number.  A row whose memos took it all back is not
-- returned again; nor is a transaction's stock returned once already.
SELECT raise_error(50015, 'The stock of ' || ?1 || ' is already returned.')
    WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard WHERE RefNum = ?1 AND PostedBy = 'spCash_CardCancelStockItems');
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, IDNum, AccountCode, PostedBy, SaleID)
SELECT f.LocationCode, f.TransType, f.Source, f.ItemID, tsql_getdate(), f.RevenueID, f.RefNum, -g.Out,
    f.UnitCost, -g.OutAmount, f.UserID, f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass, f.ChargeSlip, f.Status,
    f.Discounted, -g.OutDiscount, f.IDNum, f.AccountCode, 'spCash_CardCancelStockItems', g.SaleID
    FROM INVENTORY.vwGoodsOut g JOIN INVENTORY.tbStockCard f ON f.StockCardID = g.SaleID
    WHERE g.RefNum = ?1 AND g.Out > 0
    ORDER BY g.SaleID;
