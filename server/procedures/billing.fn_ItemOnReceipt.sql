-- Scalar function: an item of a receipt as a refusal names it: 1 receipt,
-- 2 the item's charge slip, 3 its item code, 4 its name as the window
-- lists it ("PH0101 PARACETAMOL 500MG TAB").  "<name> of <receipt>", or,
-- where the receipt holds the item on more than one slip (each slip's
-- goods come back on their own), "<name> of charge slip <slip> of
-- <receipt>", so that the cashier knows which of them is meant.
SELECT ?4 || CASE WHEN IFNULL(?2, '') <> '' AND IFNULL(?3, '') <> ''
                       AND (SELECT count(DISTINCT IFNULL(h.ChargeSlip, '')) FROM vwHeldItems h
                            WHERE h.RefNum = ?1 AND h.ItemID = ?3) > 1
                  THEN ' of charge slip ' || ?2 ELSE '' END
       || ' of ' || ?1;
