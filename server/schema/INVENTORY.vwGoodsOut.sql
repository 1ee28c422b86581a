-- What each sale row of a receipt still has out on the stock card: the one
-- measure of goods that every path giving goods back reads and lowers.  A
-- sale row is what a receipt's sale moved of one item on one slip (receipt,
-- slip, item): the stock rows under the receipt with a positive quantity
-- that give nothing back, SaleID the first of them.  Every return names the
-- sale row it gives back in its own SaleID, wherever it is filed (under the
-- receipt, its "AS" number, a credit memo's number, the temporary receipt
-- posted or applied), so that two slips of one item on one receipt come
-- back each on its own.  Out and OutAmount: the sale less every return of
-- the row, in quantity and value; OutDiscount: the sale's discount on what
-- is still out.  Read by receipt (WHERE RefNum = ...), the number written on
-- this view's side.  No GROUP BY here: SQLite would build the grouped rows of
-- the whole stock card before filtering them, since it does not carry a
-- constant compared in the text columns' collation into a grouped subquery.
-- Each sale row is its first stock row instead, its sums read through the
-- receipt's index, so that the view flattens into the reader's statement.
CREATE VIEW vwGoodsOut AS
SELECT g.RefNum, g.ChargeSlip, g.ItemID, g.SaleID, g.Sold, g.SoldAmount, g.SoldDiscount,
       round(g.Sold + IFNULL((SELECT sum(r.Quantity) FROM tbStockCard r WHERE r.SaleID = g.SaleID), 0), 4) AS Out,
       round(g.SoldAmount + IFNULL((SELECT sum(IFNULL(r.Amount, 0)) FROM tbStockCard r WHERE r.SaleID = g.SaleID), 0),
             2) AS OutAmount,
       round(g.SoldDiscount
             * (g.Sold + IFNULL((SELECT sum(r.Quantity) FROM tbStockCard r WHERE r.SaleID = g.SaleID), 0)) / g.Sold,
             2) AS OutDiscount
FROM (SELECT s.RefNum, IFNULL(s.ChargeSlip, '') AS ChargeSlip, s.ItemID, s.StockCardID AS SaleID,
             (SELECT sum(t.Quantity) FROM tbStockCard t
              WHERE t.RefNum = s.RefNum AND t.ItemID = s.ItemID AND IFNULL(t.ChargeSlip, '') = IFNULL(s.ChargeSlip, '')
                AND t.SaleID IS NULL AND t.Quantity > 0) AS Sold,
             (SELECT sum(IFNULL(t.Amount, 0)) FROM tbStockCard t
              WHERE t.RefNum = s.RefNum AND t.ItemID = s.ItemID AND IFNULL(t.ChargeSlip, '') = IFNULL(s.ChargeSlip, '')
                AND t.SaleID IS NULL AND t.Quantity > 0) AS SoldAmount,
             (SELECT sum(IFNULL(t.DiscountAmount, 0)) FROM tbStockCard t
              WHERE t.RefNum = s.RefNum AND t.ItemID = s.ItemID AND IFNULL(t.ChargeSlip, '') = IFNULL(s.ChargeSlip, '')
                AND t.SaleID IS NULL AND t.Quantity > 0) AS SoldDiscount
      FROM tbStockCard s
      WHERE s.SaleID IS NULL AND s.Quantity > 0
        AND NOT EXISTS (SELECT 1 FROM tbStockCard e
                        WHERE e.RefNum = s.RefNum AND e.ItemID = s.ItemID
                          AND IFNULL(e.ChargeSlip, '') = IFNULL(s.ChargeSlip, '') AND e.SaleID IS NULL
                          AND e.Quantity > 0 AND e.StockCardID < s.StockCardID)) g;
