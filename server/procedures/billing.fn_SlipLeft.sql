-- Scalar function: 1 while a receipt (1 its number) still holds anything of
-- a charge slip it paid (2 the slip): money on one of the slip's lines
-- (vwHeldLines) or goods of one of the slip's sale rows still out
-- (vwGoodsOut); 0 once the slip is given back whole.  The one rule of a
-- slip given back whole, which opens the slip again to be paid: the line
-- adjustment and the refund of items ask it after their handback.
SELECT CASE WHEN EXISTS (SELECT 1 FROM vwHeldLines h WHERE h.RefNum = ?1 AND h.ChargeSlip = ?2 AND h.Held > 0)
              OR EXISTS (SELECT 1 FROM INVENTORY.vwGoodsOut g WHERE g.RefNum = ?1 AND g.ChargeSlip = ?2 AND g.Out > 0)
            THEN 1 ELSE 0 END;
