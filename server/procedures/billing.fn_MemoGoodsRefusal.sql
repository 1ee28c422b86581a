-- Scalar function: why a credit memo's row cannot take its goods back, or
-- NULL when it can: 1 receipt, 2 charge slip ('' for none), 3 item, 4 the
-- quantity coming back (NULL: not asked), 5 the quantity of the line still
-- returnable as the memo's window showed it (NULL or empty: none shown).
-- The goods come back from the sale rows of the memo's receipt line
-- (vwGoodsOut: the rows fn_GoodsLine gives the line of the slip and item),
-- never beyond what they still have out, and only while they have out what
-- the window showed (in whole units, as the picker lists it).  A line that
-- moved no goods has nothing to refuse here.
WITH sale AS (
    SELECT g.Out FROM INVENTORY.vwGoodsOut g
    WHERE g.RefNum = ?1 AND g.ItemID = ?3 AND IFNULL(?3, '') <> ''
      AND tsql_udf('billing', 'fn_GoodsLine', ?1, g.ChargeSlip, g.ItemID)
          = tsql_udf('billing', 'fn_GoodsLine', ?1, ?2, ?3)),
remaining AS (SELECT round(sum(s.Out), 4) AS Out FROM sale s)
SELECT tsql_udf('billing', 'fn_LeftToGiveBack', l.Out,
                tsql_udf('billing', 'fn_ItemOnReceipt', ?1, ?2, ?3, trim(?3 || ' ' || IFNULL(c.Particulars, ''))),
                NULL, 1)
    FROM remaining l
    JOIN tbCashChargeSlips c ON c.LineID = tsql_udf('billing', 'fn_GoodsLine', ?1, ?2, ?3)
    WHERE EXISTS (SELECT 1 FROM sale)
      AND (l.Out <= 0
           OR (?4 IS NOT NULL AND round(abs(CAST(?4 AS REAL)), 4) > l.Out)
           OR (trim(IFNULL(?5, '')) <> '' AND round(CAST(replace(?5, ',', '') AS REAL), 4) <> CAST(l.Out AS INTEGER)));
