-- Scalar function, a rule of the books (spCash_LedgerCheck): a receipt or
-- temporary receipt given back whole holds nothing: none of its sale rows
-- still has goods out (1 the receipt).  What breaks it, or Null.
SELECT group_concat('its sale ' || g.SaleID || ' of ' || g.ItemID || ' still has ' || printf('%g', g.Out)
                    || ' out', ', ')
FROM INVENTORY.vwGoodsOut g
WHERE g.RefNum = ?1 AND g.Out > 0.00005
  AND EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') = 'C');
