-- Scalar function, a rule of the books (spCash_LedgerCheck): no line of a
-- receipt, and no share of an item in it, is negative, so that no discount
-- is above what it discounts (1 the receipt).  A line typed negative (an
-- overall discount) is a discount itself and is not counted.  The shares
-- (fn_LedgerSharesNotNegative) are asked only of a receipt with a line
-- naming no item of its own (an assessment's or a package's, the only lines
-- that have shares) and an item typed below zero: the shares split a line's
-- net, never below zero, in proportion to its items' amounts and own nets,
-- which are never below zero either unless an item's amount is, so no
-- share is negative without such an item.  Their views are prepared at
-- their first use only: a posting's connection of its own does not prepare
-- them for the other receipts.  An item below zero is one whose amount
-- rounds to a negative centavo (at most -0.005), compared without rounding
-- each of the receipt's items.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its line ' || l.LineID || ' ' || trim(IFNULL(l.ItemID, '') || ' ' || IFNULL(l.ChargeSlip, ''))
             || ' is discounted ' || printf('%.2f', IFNULL(l.DiscountAmount, 0)) || ' of '
             || printf('%.2f', l.Amount) AS Breach
      FROM vwOwnLines l
      WHERE l.RefNum = ?1 AND round(IFNULL(l.Amount, 0), 2) >= 0
        AND (round(IFNULL(l.NetAmount, 0), 2) < 0 OR round(IFNULL(l.DiscountAmount, 0), 2) < 0
             OR round(IFNULL(l.DiscountAmount, 0), 2) > round(IFNULL(l.Amount, 0), 2))
      UNION ALL
      SELECT tsql_udf('billing', 'fn_LedgerSharesNotNegative', ?1)
      WHERE EXISTS (SELECT 1 FROM vwOwnLines l WHERE l.RefNum = ?1 AND IFNULL(l.ItemID, '') = '')
        AND EXISTS (SELECT 1 FROM tbCashCommunication c
                    WHERE c.RefNum = ?1 AND c.Amount * 100 <= -0.5));
