-- A stock item sold (or, with a negative quantity, returned) on a receipt.
-- Values in order: 1 stock-card revenue, 2 (empty), 3 source, 4 item ID,
-- 5 time stamp, 6 stock-card revenue, 7 receipt number, 8 signed quantity,
-- 9 unit cost, 10 amount, 11 user, 12 (empty), 13 discount code, 14 "D",
-- 15 (empty), 16 location ID, 17 (empty), 18 "OPD", 19 (empty),
-- 20 slip reference, 21 "O", 22 to 25 (fixed), 26 discounted flag,
-- 27 second amount.
--
-- A return of an item that a receipt sold (a negative quantity, or none
-- with a negative amount) comes back at what the sale took, whatever
-- amount the caller priced it at: the sale's stock rows of the item and
-- slip under the receipt are the reference (a row or a call naming no slip
-- is of every slip of its item).  The receipt is the number given (a
-- cancellation, a walk-in's refund) or, for a patient's refund filed under
-- the "AS" number, the receipt it stands for.  What the receipt still has
-- out of the item is the sale less every return already on the stock
-- card: under the receipt, under its "AS" number and under the credit
-- memos of the item.  A return gives back at most that (all of it when no
-- quantity was given), the last of it at exactly the value still out, so
-- that the item's stock card stands where it stood before the sale once
-- everything is back; nothing is written when nothing is out.  A movement
-- the receipt's sale does not know is written as given.
WITH asked AS (
    SELECT CAST(?8 AS REAL) AS Quantity, CAST(?10 AS REAL) AS Amount,
           CAST(?8 AS REAL) < 0 OR (CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) < 0) AS IsReturn),
receipt AS (
    SELECT n.RefNum FROM (SELECT ?7 AS RefNum, 0 AS Choice UNION ALL SELECT replace(?7, 'AS', 'OR'), 1) n
    WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = n.RefNum AND s.ItemID = ?4
                    AND (IFNULL(?20, '') = '' OR IFNULL(s.ChargeSlip, '') IN ('', ?20)) AND s.Quantity > 0)
    ORDER BY n.Choice LIMIT 1),
sale AS (
    SELECT sum(s.Quantity) AS Quantity, sum(IFNULL(s.Amount, 0)) AS Amount
    FROM receipt r JOIN INVENTORY.tbStockCard s ON s.RefNum = r.RefNum
    WHERE s.ItemID = ?4 AND (IFNULL(?20, '') = '' OR IFNULL(s.ChargeSlip, '') IN ('', ?20)) AND s.Quantity > 0),
movedUnder AS (
    SELECT r.RefNum FROM receipt r
    UNION SELECT replace(r.RefNum, 'OR', 'AS') FROM receipt r
    UNION SELECT m.CMNumber FROM receipt r JOIN tbCashCreditMemo m ON m.RefNum = r.RefNum AND m.ItemID = ?4),
stillOut AS (
    SELECT round(sum(s.Quantity), 4) AS Quantity, round(sum(IFNULL(s.Amount, 0)), 2) AS Amount
    FROM movedUnder u JOIN INVENTORY.tbStockCard s ON s.RefNum = u.RefNum
    WHERE s.ItemID = ?4 AND (IFNULL(?20, '') = '' OR IFNULL(s.ChargeSlip, '') IN ('', ?20))),
back AS (
    SELECT CASE WHEN a.Quantity = 0 THEN o.Quantity ELSE min(abs(a.Quantity), o.Quantity) END AS Quantity,
           o.Quantity AS OutQuantity, o.Amount AS OutAmount, sl.Quantity AS SaleQuantity, sl.Amount AS SaleAmount
    FROM asked a, stillOut o, sale sl),
movement AS (
    SELECT a.Quantity, a.Amount FROM asked a
    WHERE NOT (a.IsReturn AND EXISTS (SELECT 1 FROM receipt))
    UNION ALL
    SELECT -b.Quantity,
           -CASE WHEN b.Quantity >= b.OutQuantity THEN b.OutAmount
                 ELSE round(b.SaleAmount * b.Quantity / b.SaleQuantity, 2) END
    FROM asked a, back b
    WHERE a.IsReturn AND EXISTS (SELECT 1 FROM receipt) AND b.Quantity > 0)
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, PostedBy)
SELECT ?1, ?2, ?3, ?4, todate(?5), ?6, ?7, m.Quantity, ?9, m.Amount, ?11, ?13, ?14, ?16, ?18, ?20, ?21,
    CASE WHEN ?26 = '1' THEN 1 ELSE 0 END, ?27, 'spCash_SaveToStockCard'
    FROM movement m;
