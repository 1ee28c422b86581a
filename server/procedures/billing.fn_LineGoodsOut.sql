-- Scalar function: the quantity of an item that the sale rows of a
-- receipt's line still have out (1 receipt number, 2 item, 3 the line):
-- the rows of the item that fn_GoodsLine gives the line, their Out
-- (vwGoodsOut) added up; Null when the line moved none of the item (or
-- names no item).
SELECT round(sum(g.Out), 4) FROM INVENTORY.vwGoodsOut g
WHERE g.RefNum = ?1 AND g.ItemID = ?2 AND IFNULL(?2, '') <> ''
  AND tsql_udf('billing', 'fn_GoodsLine', ?1, g.ChargeSlip, g.ItemID) = ?3;
