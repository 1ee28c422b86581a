-- What the release before gave back wrongly stays on the stock card until
-- this step mends it, each correction a row of its own that names the sale
-- row it gives back (SaleID) and this step (PostedBy), dated when the
-- folder is upgraded, so that the stock card says what was mended and when:
-- - a receipt or card transaction cancelled whole whose cancellation gave
--   back one slip's goods of an item and left another slip's out (it took
--   the item's goods of its first slip only): each sale row still out gives
--   back all it has out, in quantity and value;
-- - a line adjustment priced the goods it gave back at the receipt's
--   average of the item over every slip, so a sale row with nothing out in
--   quantity was left with something out in value: a row of no quantity
--   gives back that value.
-- The rows are no user's (UserID Null): the upgrade wrote them.
-- The sale rows are those of the stock card's view of goods out
-- (vwGoodsOut), which the upgrade has dropped while its steps run: a sale
-- row is what a receipt's sale moved of one item on one slip, its first
-- stock row its SaleID, and every return names it.
CREATE TEMP TABLE tmpSaleRow AS
SELECT g.*,
       round(g.Sold + IFNULL((SELECT sum(r.Quantity) FROM INVENTORY.tbStockCard r WHERE r.SaleID = g.SaleID), 0), 4)
           AS Out,
       round(g.SoldAmount
             + IFNULL((SELECT sum(IFNULL(r.Amount, 0)) FROM INVENTORY.tbStockCard r WHERE r.SaleID = g.SaleID), 0), 2)
           AS OutAmount
FROM (SELECT s.RefNum, min(s.StockCardID) AS SaleID, sum(s.Quantity) AS Sold, sum(IFNULL(s.Amount, 0)) AS SoldAmount,
             sum(IFNULL(s.DiscountAmount, 0)) AS SoldDiscount
      FROM INVENTORY.tbStockCard s WHERE s.SaleID IS NULL AND s.Quantity > 0
      GROUP BY s.RefNum, IFNULL(s.ChargeSlip, ''), s.ItemID) g;
CREATE TEMP TABLE tmpMend AS
SELECT r.SaleID, -r.Out AS Quantity, -r.OutAmount AS Amount, -round(r.SoldDiscount * r.Out / r.Sold, 2) AS Discount
FROM temp.tmpSaleRow r
WHERE r.Out > 0
  AND r.RefNum IN (SELECT m.RefNum FROM billing.tbCashORMaster m WHERE m.Status = 'C'
                   UNION SELECT m.RefNum FROM billing.tbCashCardMaster m WHERE m.Status = 'C')
UNION ALL
SELECT r.SaleID, 0, -r.OutAmount, 0 FROM temp.tmpSaleRow r WHERE r.Out = 0 AND r.OutAmount <> 0;
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, IDNum, AccountCode, PostedBy, SaleID)
SELECT f.LocationCode, f.TransType, f.Source, f.ItemID, tsql_getdate(), f.RevenueID, f.RefNum, m.Quantity, f.UnitCost,
       m.Amount, NULL, f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass, f.ChargeSlip, f.Status, f.Discounted,
       m.Discount, f.IDNum, f.AccountCode, '0006-goods-left-out-come-back', m.SaleID
FROM temp.tmpMend m JOIN INVENTORY.tbStockCard f ON f.StockCardID = m.SaleID
ORDER BY m.SaleID;
DROP TABLE temp.tmpMend;
DROP TABLE temp.tmpSaleRow;
