-- Scalar function: the handback line of a receipt that a row of its detail
-- is (1 receipt number, 2 charge slip, 3 item, 4 revenue code, 5 amount):
-- a row of a negative amount is the first handback line (vwHandbackLines)
-- of its slip, item, revenue and amount still under the receipt; Null for
-- a row of the receipt's own.  Posting a temporary receipt
-- (spCash_PostTR_Slip) moves such a row with its handback instead of
-- posting it as a line of the official receipt's own.
SELECT h.LineID FROM vwHandbackLines h
WHERE h.RefNum = ?1 AND round(CAST(?5 AS REAL), 2) < 0
  AND IFNULL(h.ChargeSlip, '') = IFNULL(?2, '') AND IFNULL(h.ItemID, '') = IFNULL(?3, '')
  AND IFNULL(h.RevenueID, '') = IFNULL(?4, '') AND round(IFNULL(h.NetAmount, 0), 2) = round(CAST(?5 AS REAL), 2)
ORDER BY h.LineID LIMIT 1;
