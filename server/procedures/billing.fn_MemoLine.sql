-- Scalar function: the line of a receipt that a credit memo's row counts
-- against (1 receipt number, 2 charge slip, 3 item, 4 the row's amount):
-- of the receipt's own lines of that slip and item (vwHeldLines), the first
-- that still holds the amount, else the first; Null when none (or no item).
-- The memo's posting (spCash_ProcessCMAdvise) refuses a row beyond what
-- that line holds and files the row under it.
SELECT h.LineID FROM vwHeldLines h
WHERE h.RefNum = ?1 AND h.ItemID = ?3 AND IFNULL(h.ChargeSlip, '') = IFNULL(?2, '') AND IFNULL(?3, '') <> ''
ORDER BY CASE WHEN round(h.Held, 2) >= round(CAST(?4 AS REAL), 2) THEN 0 ELSE 1 END, h.LineID
LIMIT 1;
