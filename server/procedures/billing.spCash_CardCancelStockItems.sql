-- Returns to stock what a card transaction still has out: for each item
-- (and slip) it moved, what its movements under the transaction and the
-- item's credit memos leave out, again with quantity and amount negated, as
-- the transaction's first movement of the item names it.  1 transaction
-- number.  An item whose memos took it all back is not returned again; nor
-- is a transaction's stock returned once already.
SELECT raise_error(50015, 'The stock of ' || ?1 || ' is already returned.')
    WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard WHERE RefNum = ?1 AND PostedBy = 'spCash_CardCancelStockItems');
WITH items AS (
    SELECT s.ItemID, IFNULL(s.ChargeSlip, '') AS ChargeSlip, min(s.StockCardID) AS FirstID
    FROM INVENTORY.tbStockCard s WHERE s.RefNum = ?1 AND s.Quantity > 0
    GROUP BY s.ItemID, IFNULL(s.ChargeSlip, '')),
stillOut AS (
    SELECT i.FirstID, round(sum(s.Quantity), 4) AS Quantity, round(sum(IFNULL(s.Amount, 0)), 2) AS Amount,
           round(sum(IFNULL(s.DiscountAmount, 0)), 2) AS DiscountAmount
    FROM items i JOIN INVENTORY.tbStockCard s
        ON s.ItemID = i.ItemID AND (i.ChargeSlip = '' OR IFNULL(s.ChargeSlip, '') IN ('', i.ChargeSlip))
       AND s.RefNum IN (SELECT ?1 UNION SELECT c.CMNumber FROM tbCashCreditMemo c
                        WHERE c.RefNum = ?1 AND c.ItemID = i.ItemID)
    GROUP BY i.FirstID)
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, IDNum, AccountCode, PostedBy)
SELECT f.LocationCode, f.TransType, f.Source, f.ItemID, tsql_getdate(), f.RevenueID, f.RefNum, -o.Quantity,
    f.UnitCost, -o.Amount, f.UserID, f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass, f.ChargeSlip, f.Status,
    f.Discounted, -o.DiscountAmount, f.IDNum, f.AccountCode, 'spCash_CardCancelStockItems'
    FROM stillOut o JOIN INVENTORY.tbStockCard f ON f.StockCardID = o.FirstID
    WHERE o.Quantity > 0
    ORDER BY o.FirstID;
