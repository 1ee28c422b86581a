-- Scalar function, a rule of the books (spCash_LedgerCheck): goods leave
-- the stock card once per sale and come back at most once (1 the receipt):
-- no sale row of it has more back than it sold, and every return names a
-- sale row of this receipt.  A sale row nothing came back of has all it
-- sold out, so its sums are read only for a row with a return (the
-- sale's own rows summed, and its returns, at each sale row otherwise).
-- What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its sale ' || g.SaleID || ' of ' || g.ItemID || ' has ' || printf('%g', -g.Out)
             || ' more back than it sold' AS Breach
      FROM INVENTORY.vwGoodsOut g
      WHERE g.RefNum = ?1 AND EXISTS (SELECT 1 FROM INVENTORY.tbStockCard r WHERE r.SaleID = g.SaleID)
        AND g.Out < -0.00005
      UNION ALL
      SELECT 'its return ' || r.StockCardID || ' of ' || r.ItemID || ' names sale ' || r.SaleID
             || ', which is not one of its'
      FROM INVENTORY.tbStockCard r
      WHERE r.RefNum = ?1 AND r.SaleID IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                        WHERE s.StockCardID = r.SaleID AND s.RefNum = r.RefNum AND s.ItemID = r.ItemID));
