-- A stock card's return names the sale row it gives back
-- (tbStockCard.SaleID): what a receipt's sale moved of one item on one slip,
-- so that two slips of one item on one receipt come back each on its own
-- (vwGoodsOut).  The returns stored before counted against their item on
-- the receipt, wherever filed: under the receipt, its "AS" number or a
-- credit memo of the item that is not cancelled (a temporary receipt
-- applied gave back its rows by their opposites, the positive ones
-- undoing earlier returns).  Each is given the receipt's row of its item on
-- its own slip, else the item's first row, so that each item still has
-- out what it had out before.  A folder taken back from a later version
-- holds this step's own pairs (below) already: each is a return again, its
-- positive row too, naming the row it named before.
ALTER TABLE INVENTORY.tbStockCard ADD COLUMN SaleID integer;
CREATE INDEX INVENTORY.ixStockCardSale ON tbStockCard (SaleID);
CREATE TEMP TABLE tmpReturnSale AS
SELECT x.StockCardID,
       coalesce((SELECT min(s.StockCardID) FROM INVENTORY.tbStockCard s
                 WHERE s.RefNum = x.Receipt AND s.ItemID = x.ItemID AND s.Quantity > 0 AND s.PostedBy IS NOT 'spCash_CancelPR'
                   AND IFNULL(s.ChargeSlip, '') = IFNULL(x.ChargeSlip, '')),
                (SELECT min(s.StockCardID) FROM INVENTORY.tbStockCard s
                 WHERE s.RefNum = x.Receipt AND s.ItemID = x.ItemID AND s.Quantity > 0
                   AND s.PostedBy IS NOT 'spCash_CancelPR')) AS SaleID
FROM (SELECT r.StockCardID, r.ItemID, r.ChargeSlip,
             coalesce((SELECT r.RefNum WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                                                     WHERE s.RefNum = r.RefNum AND s.ItemID = r.ItemID
                                                       AND s.Quantity > 0 AND s.PostedBy IS NOT 'spCash_CancelPR')),
                      (SELECT replace(r.RefNum, 'AS', 'OR')
                       WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                                     WHERE s.RefNum = replace(r.RefNum, 'AS', 'OR') AND s.ItemID = r.ItemID
                                       AND s.Quantity > 0)),
                      (SELECT min(m.RefNum) FROM billing.tbCashCreditMemo m
                       WHERE m.CMNumber = r.RefNum AND m.ItemID = r.ItemID AND IFNULL(m.Status, '') <> 'C')) AS Receipt
      FROM INVENTORY.tbStockCard r
      WHERE r.Quantity < 0 OR (r.Quantity = 0 AND r.Amount < 0) OR r.PostedBy = 'spCash_CancelPR'
         OR r.PostedBy = '0003-returns-name-their-sale-row') x
WHERE x.Receipt IS NOT NULL;
UPDATE INVENTORY.tbStockCard
   SET SaleID = (SELECT t.SaleID FROM temp.tmpReturnSale t WHERE t.StockCardID = tbStockCard.StockCardID)
 WHERE StockCardID IN (SELECT t.StockCardID FROM temp.tmpReturnSale t WHERE t.SaleID IS NOT NULL);
-- A return that gave back more than its slip's row had out (one naming no
-- slip, or a line's adjustment that took its item's goods of every slip)
-- gave back the rest from the item's other rows on the receipt: what is
-- beyond is moved to them, the first first, by a pair of rows that leave
-- the item's stock card as it stands.
CREATE TEMP TABLE tmpSaleOut AS
SELECT g.*, g.Sold + IFNULL((SELECT sum(r.Quantity) FROM INVENTORY.tbStockCard r WHERE r.SaleID = g.SaleID), 0) AS Out
FROM (SELECT s.RefNum, s.ItemID, min(s.StockCardID) AS SaleID, sum(s.Quantity) AS Sold,
             sum(IFNULL(s.Amount, 0)) AS SoldAmount
      FROM INVENTORY.tbStockCard s WHERE s.SaleID IS NULL AND s.Quantity > 0
      GROUP BY s.RefNum, IFNULL(s.ChargeSlip, ''), s.ItemID) g;
CREATE TEMP TABLE tmpMoved AS
SELECT o.SaleID AS Beyond, p.SaleID AS Took,
       min(p.Out, -o.Out - IFNULL((SELECT sum(e.Out) FROM temp.tmpSaleOut e
                                   WHERE e.RefNum = p.RefNum AND e.ItemID = p.ItemID AND e.Out > 0
                                     AND e.SaleID < p.SaleID), 0)) AS Quantity,
       p.SoldAmount, p.Sold
FROM temp.tmpSaleOut o
JOIN temp.tmpSaleOut p ON p.RefNum = o.RefNum AND p.ItemID = o.ItemID AND p.Out > 0
WHERE o.Out < 0;
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, IDNum, AccountCode, PostedBy, SaleID)
SELECT f.LocationCode, f.TransType, f.Source, f.ItemID, f.TransDate, f.RevenueID, f.RefNum,
       CASE WHEN k.Side = 0 THEN m.Quantity ELSE -m.Quantity END, f.UnitCost,
       CASE WHEN k.Side = 0 THEN 1 ELSE -1 END * round(m.SoldAmount * m.Quantity / m.Sold, 2), f.UserID,
       f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass, f.ChargeSlip, f.Status, f.Discounted, 0, f.IDNum,
       f.AccountCode, '0003-returns-name-their-sale-row', CASE WHEN k.Side = 0 THEN m.Beyond ELSE m.Took END
FROM temp.tmpMoved m
JOIN (SELECT 0 AS Side UNION ALL SELECT 1) k
JOIN INVENTORY.tbStockCard f ON f.StockCardID = CASE WHEN k.Side = 0 THEN m.Beyond ELSE m.Took END
WHERE m.Quantity > 0
ORDER BY m.Beyond, m.Took, k.Side;
DROP TABLE temp.tmpMoved;
DROP TABLE temp.tmpSaleOut;
DROP TABLE temp.tmpReturnSale;
