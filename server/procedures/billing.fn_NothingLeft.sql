-- Scalar function: 1 when nothing of a stored receipt, temporary receipt or
-- card transaction (1 its number) is left to give back or post, else 0: no
-- line of its own still holds money (a line of no amount, or a discount,
-- holds itself until it is given back; a line of no amount at all always
-- stands), and none of its sale rows still has goods out (vwGoodsOut).  It
-- answers what the receipt's detail (spCash_ORDetail) would list, so that
-- every path giving a whole document back or posting it asks this one place.
SELECT CASE WHEN EXISTS (SELECT 1 FROM vwHeldLines h
                         WHERE h.RefNum = ?1
                           AND (h.NetAmount IS NULL OR h.Held > 0
                                OR (round(h.NetAmount, 2) < 0 AND h.GivenBack = 0 AND NOT h.Closed)
                                OR (round(h.NetAmount, 2) = 0 AND h.GivenBack = 0)))
              OR EXISTS (SELECT 1 FROM INVENTORY.vwGoodsOut g WHERE g.RefNum = ?1 AND g.Out > 0)
            THEN 0 ELSE 1 END;
