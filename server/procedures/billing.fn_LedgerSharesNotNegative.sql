-- Scalar function, the shares' part of a rule of the books
-- (fn_LedgerLinesNotNegative): no share of an item of an assessment's or a
-- package's line of the receipt (1 the receipt) is negative.  What breaks
-- it, or Null.
SELECT group_concat('its share of ' || s.ItemID || ' is ' || printf('%.2f', s.NetAmount), ', ')
FROM vwReceiptShares s WHERE s.RefNum = ?1 AND round(IFNULL(s.NetAmount, 0), 2) < 0;
