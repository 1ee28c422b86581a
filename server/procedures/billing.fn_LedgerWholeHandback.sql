-- Scalar function, a rule of the books (spCash_LedgerCheck): a receipt or
-- temporary receipt given back whole holds nothing: none of its sale rows
-- still has goods out (1 the receipt).  Only a receipt given back whole can
-- break it, so its sale rows are read only for one.  What breaks it, or
-- Null.
SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = 'C')
THEN (SELECT group_concat('its sale ' || g.SaleID || ' of ' || g.ItemID || ' still has ' || printf('%g', g.Out)
                          || ' out', ', ')
      FROM INVENTORY.vwGoodsOut g
      WHERE g.RefNum = ?1 AND g.Out > 0.00005)
END;
