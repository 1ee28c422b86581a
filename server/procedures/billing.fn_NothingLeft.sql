-- Scalar function: 1 when nothing of a stored receipt, temporary receipt or
-- card transaction (1 its number) is left to give back or post, else 0: no
-- line of its own still stands (fn_LineStands) and none of its sale rows
-- still has goods out (vwGoodsOut).  It answers what the receipt's detail
-- (spCash_ORDetail) would list, so that every path giving a whole document
-- back or posting it asks this one place (spCash_RefuseNothingLeft).
SELECT CASE WHEN EXISTS (SELECT 1 FROM vwHeldLines h
                         WHERE h.RefNum = ?1
                           AND tsql_udf('billing', 'fn_LineStands', h.NetAmount, h.GivenBack, h.Closed, h.Held)
                               IS NOT NULL)
              OR EXISTS (SELECT 1 FROM INVENTORY.vwGoodsOut g WHERE g.RefNum = ?1 AND g.Out > 0)
            THEN 0 ELSE 1 END;
