-- A charge slip of a receipt lowered by the refunded items of it: refund
-- lines of the slip with the amounts negated, after the slip's own lines.
-- Values: 1 receipt number, 2 charge slip, 3 amount, 4 discount, 5 net.
-- A slip the receipt did not pay is refused, and so is a net amount beyond
-- what the slip's items refunded just before (spCash_RevokePaidItem) still
-- hold, or, when the refund named no item, beyond what the slip's lines
-- still hold (vwHeldLines): another window or terminal may have given them
-- back since they were listed.
--
-- Each item refunded just before gets a refund line, under its own revenue
-- and item and naming its receipt line (FromCharge), of what it still holds
-- (an item of a package at its share of the package's price,
-- vwReceiptShares), so that the collection reports credit each refund to
-- the department it was collected for and the line's measure counts it;
-- what the totals hold beyond those items (all of it for a slip without
-- such items) is one refund line as the slip's first line names it.  The
-- slip's refund lines add up to the totals given.  The items are read once,
-- by the receipt number written on the view's side; each takes its part
-- after what the items recorded before it hold.
SELECT raise_error(50032, 'Charge slip ' || ?2 || ' is not on receipt ' || ?1 || '.')
    WHERE NOT EXISTS (SELECT 1 FROM vwOwnLines WHERE RefNum = ?1 AND ChargeSlip = ?2);
-- A refund naming no item gives back the slip's lines: none of them may
-- have paid a doctor's fee a refund voucher pays (spCash_RevokePaidItem
-- refuses such an item by name).
SELECT raise_error(50070, v.Refusal)
    FROM vwFeeVouchers v JOIN vwOwnLines l ON l.LineID = v.LineID
    WHERE v.RefNum = ?1 AND l.RefNum = ?1 AND l.ChargeSlip = ?2
      AND NOT EXISTS (SELECT 1 FROM vwRefundItemsPending WHERE RefNum = ?1 AND ChargeSlip = ?2)
    LIMIT 1;
WITH held AS (
    SELECT CASE WHEN EXISTS (SELECT 1 FROM vwRefundItemsPending WHERE RefNum = ?1 AND ChargeSlip = ?2)
                THEN (SELECT sum(Held) FROM vwRefundItemsPending WHERE RefNum = ?1 AND ChargeSlip = ?2)
                ELSE (SELECT IFNULL(sum(Held), 0) FROM vwHeldLines WHERE RefNum = ?1 AND ChargeSlip = ?2) END AS Held)
SELECT raise_error(50037, tsql_udf('billing', 'fn_LeftToGiveBack', Held, 'charge slip ' || ?2 || ' of ' || ?1))
    FROM held WHERE round(CAST(?5 AS REAL), 2) > round(Held, 2);
-- What the totals hold beyond the items, before the items' lines are
-- written (their lines change what the items hold).
WITH pending AS MATERIALIZED (SELECT * FROM vwRefundItemsPending WHERE RefNum = ?1 AND ChargeSlip = ?2),
items AS (
    SELECT sum(Gross) AS Amount, sum(Gross - Part) AS Discount, sum(Part) AS Net
    FROM (SELECT CASE WHEN Part = NetAmount THEN Amount ELSE Part END AS Gross, Part
          FROM (SELECT *, max(min(Held, CAST(?5 AS REAL) - HeldBefore), 0) AS Part
                FROM (SELECT a.*, IFNULL((SELECT sum(b.Held) FROM pending b WHERE b.RefundItemID < a.RefundItemID), 0)
                                      AS HeldBefore
                      FROM pending a)))),
rest AS (
    SELECT CAST(?3 AS REAL) - IFNULL(Amount, 0) AS Amount, CAST(?4 AS REAL) - IFNULL(Discount, 0) AS Discount,
           CAST(?5 AS REAL) - IFNULL(Net, 0) AS Net
    FROM items)
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?1, ?2, c.RevenueID, '', -rest.Amount, c.DiscountCode, 0, -rest.Discount, -rest.Net, c.RefNo,
    c.PrincipalOR, c.UserID, 'REFUND', c.MSS, c.DrCr, c.GroupCode, CAST(c.LineID AS TEXT), c.IDNum, c.SourceID, 0, 0,
    0, '', tsql_getdate(), 'REFUND'
    FROM vwOwnLines c, rest
    WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2
      AND (round(rest.Amount, 2) <> 0 OR round(rest.Discount, 2) <> 0 OR round(rest.Net, 2) <> 0)
    ORDER BY c.LineID LIMIT 1;
WITH pending AS MATERIALIZED (SELECT * FROM vwRefundItemsPending WHERE RefNum = ?1 AND ChargeSlip = ?2),
given AS (
    SELECT p.*, CASE WHEN Part = NetAmount THEN Amount ELSE Part END AS Gross
    FROM (SELECT *, max(min(Held, CAST(?5 AS REAL) - HeldBefore), 0) AS Part
          FROM (SELECT a.*, IFNULL((SELECT sum(b.Held) FROM pending b WHERE b.RefundItemID < a.RefundItemID), 0)
                                AS HeldBefore
                FROM pending a)) p)
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?1, ?2, i.RevenueID, i.ItemID, -i.Gross, f.DiscountCode, 0, -(i.Gross - i.Part), -i.Part,
    f.RefNo, f.PrincipalOR, f.UserID, 'REFUND', f.MSS, f.DrCr, f.GroupCode, CAST(i.LineID AS TEXT), f.IDNum,
    coalesce(i.SourceID, f.SourceID), 0, 0, 0, '', tsql_getdate(), 'REFUND'
    FROM given i,
         (SELECT * FROM vwOwnLines c
          WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2
          ORDER BY c.LineID LIMIT 1) f
    ORDER BY i.RefundItemID;
UPDATE tbCashRefundItems SET ChargeSlip = ?2
    WHERE RefNum = ?1 AND ChargeSlip IS NULL
      AND EXISTS (SELECT 1 FROM tbCashChargeSlips l WHERE l.LineID = tbCashRefundItems.LineID AND l.ChargeSlip = ?2);
-- A slip given back whole is open again to be paid (fn_SlipLeft).
UPDATE tbCashChargeSlipMaster SET Status = '', RefNum = NULL
    WHERE SlipNum = ?2 AND RefNum = ?1 AND Status = 'P' AND tsql_udf('billing', 'fn_SlipLeft', ?1, ?2) = 0;
