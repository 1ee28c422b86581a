-- A stock item sold (or, with a negative quantity, returned) on a receipt.
-- Values in order: 1 stock-card revenue, 2 (empty), 3 source, 4 item ID,
-- 5 time stamp, 6 stock-card revenue, 7 receipt number, 8 signed quantity,
-- 9 unit cost, 10 amount, 11 user, 12 (empty), 13 discount code, 14 "D",
-- 15 (empty), 16 location ID, 17 (empty), 18 "OPD", 19 (empty),
-- 20 slip reference, 21 "O", 22 to 25 (fixed), 26 discounted flag,
-- 27 second amount.
--
-- A return of an item that a receipt sold (a negative quantity, or none
-- with a negative amount) gives back the receipt's sale rows of the item
-- on the slip named (vwGoodsOut; when no sale row of the item is of that
-- slip, or none is named, the rows that belong to the line of the item on
-- that slip, fn_GoodsLine, the first first), and
-- names the row it gives back, so that each slip's goods come back on
-- their own.  The receipt is the number given (a cancellation, a walk-in's
-- refund) or, for a patient's refund filed under the "AS" number, the
-- receipt it stands for.  A return gives back at most what the rows still
-- have out (all of it when no quantity was given), at the value the sale
-- took whatever amount the caller priced it at, the last of a row at
-- exactly the value it still has out, so that the item's stock card stands
-- where it stood before the sale once everything is back; nothing is
-- written when nothing is out.  A movement the receipt's sale does not know
-- is written as given (a credit memo's return is not sent here: its memo
-- line writes it, spCash_ProcessCMAdvise); a movement of nothing is not
-- written.
--
-- A sale (neither a negative quantity nor, with none, a negative amount) is
-- one plain insert: the save's every stock item passes here, and none of
-- them needs the return's look-ups, so its call ends there (the return's
-- statement, even answered by its first condition, would copy the rows it
-- reads aside first, as it writes the table it reads).  A return, a
-- quantity that reads as neither (Null), or a sale of nothing leaves the
-- sale's insert out; the sale of nothing then ends the call with nothing
-- written.  So a sale runs two statements, the question and its insert.
-- The sale is an insert of its values, which asks for the end itself
-- (end_procedure() is Null): an INSERT ... SELECT ... WHERE that calls a
-- function would have SQLite keep a journal of the statement for every
-- sale.
SELECT skip_next_statement()
WHERE NOT IFNULL(NOT (CAST(?8 AS REAL) < 0 OR (CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) < 0)), 0)
   OR (CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) = 0);
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, PostedBy, SaleID)
VALUES (?1, ?2, ?3, ?4, todate(?5), ?6, ?7, CAST(?8 AS REAL), ?9, CAST(?10 AS REAL), ?11, ?13, ?14, ?16, ?18, ?20,
    ?21, CASE WHEN ?26 = '1' THEN 1 ELSE 0 END, ?27, coalesce(end_procedure(), 'spCash_SaveToStockCard'), NULL);
SELECT end_procedure() WHERE CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) = 0;
WITH asked AS (
    SELECT CAST(?8 AS REAL) AS Quantity, CAST(?10 AS REAL) AS Amount,
           CAST(?8 AS REAL) < 0 OR (CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) < 0) AS IsReturn),
receipt AS (
    SELECT n.RefNum FROM (SELECT ?7 AS RefNum, 0 AS Choice UNION ALL SELECT replace(?7, 'AS', 'OR'), 1) n
    WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = n.RefNum AND s.ItemID = ?4 AND s.Quantity > 0 AND s.SaleID IS NULL)
    ORDER BY n.Choice LIMIT 1),
rows AS (
    SELECT g.* FROM INVENTORY.vwGoodsOut g
    WHERE g.RefNum IN (?7, replace(?7, 'AS', 'OR')) AND g.RefNum = (SELECT RefNum FROM receipt) AND g.ItemID = ?4),
pool AS (
    SELECT r.* FROM rows r
    WHERE r.Out > 0
      AND (r.ChargeSlip = IFNULL(?20, '')
           OR (NOT EXISTS (SELECT 1 FROM rows o WHERE o.ChargeSlip = IFNULL(?20, ''))
               AND tsql_udf('billing', 'fn_GoodsLine', r.RefNum, r.ChargeSlip, ?4)
                   = tsql_udf('billing', 'fn_GoodsLine', r.RefNum, IFNULL(?20, ''), ?4)))),
back AS (
    SELECT p.*,
           CASE WHEN a.Quantity = 0 THEN p.Out
                ELSE min(p.Out, max(abs(a.Quantity) - IFNULL((SELECT sum(e.Out) FROM pool e WHERE e.SaleID < p.SaleID), 0),
                                    0)) END AS Back
    FROM pool p, asked a),
movement AS (
    SELECT a.Quantity, a.Amount, ?20 AS ChargeSlip, NULL AS SaleID FROM asked a
    WHERE a.IsReturn AND NOT EXISTS (SELECT 1 FROM receipt)
    UNION ALL
    SELECT -b.Back, -CASE WHEN b.Back >= b.Out THEN b.OutAmount ELSE round(b.SoldAmount * b.Back / b.Sold, 2) END,
           coalesce(NULLIF(b.ChargeSlip, ''), ?20), b.SaleID
    FROM asked a, back b
    WHERE a.IsReturn AND b.Back > 0)
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, PostedBy, SaleID)
SELECT ?1, ?2, ?3, ?4, todate(?5), ?6, ?7, m.Quantity, ?9, m.Amount, ?11, ?13, ?14, ?16, ?18, m.ChargeSlip, ?21,
    CASE WHEN ?26 = '1' THEN 1 ELSE 0 END, ?27, 'spCash_SaveToStockCard', m.SaleID
    FROM movement m
    WHERE CAST(?8 AS REAL) < 0 OR (CAST(?8 AS REAL) = 0 AND CAST(?10 AS REAL) < 0)
    ORDER BY m.SaleID;
