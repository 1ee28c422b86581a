-- Scalar function, a rule of the books (spCash_LedgerCheck): goods leave
-- the stock card once per sale and come back at most once (1 the receipt):
-- no sale row of it has more back than it sold, and every return names a
-- sale row of this receipt.  The receipt's stock rows are read once, in the
-- stock card's order: a sale row nothing came back of has all it sold out,
-- so whether anything came back of it is asked first (the sale rows'
-- index), and its sums are read only for a row with a return; a return is
-- looked up in the row it names.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT CASE WHEN s.SaleID IS NULL
                  THEN (SELECT 'its sale ' || g.SaleID || ' of ' || g.ItemID || ' has ' || printf('%g', -g.Out)
                               || ' more back than it sold'
                        FROM INVENTORY.vwGoodsOut g
                        WHERE g.SaleID = s.StockCardID AND g.RefNum = ?1 AND g.Out < -0.00005)
                  ELSE 'its return ' || s.StockCardID || ' of ' || s.ItemID || ' names sale ' || s.SaleID
                       || ', which is not one of its' END AS Breach
      FROM INVENTORY.tbStockCard s
      WHERE s.RefNum = ?1
        AND CASE WHEN s.SaleID IS NULL
                 THEN s.Quantity > 0 AND EXISTS (SELECT 1 FROM INVENTORY.tbStockCard r WHERE r.SaleID = s.StockCardID)
                 ELSE NOT EXISTS (SELECT 1 FROM INVENTORY.tbStockCard t
                                  WHERE t.StockCardID = s.SaleID AND t.RefNum = s.RefNum AND t.ItemID = s.ItemID) END);
