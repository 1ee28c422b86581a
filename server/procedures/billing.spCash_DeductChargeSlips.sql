-- A charge slip of a receipt lowered by the refunded items of it: refund
-- lines of the slip with the amounts negated, after the slip's own lines.
-- Values: 1 receipt number, 2 charge slip, 3 amount, 4 discount, 5 net.
-- A slip the receipt did not pay is refused.
--
-- The items of an assessment or package refunded just before
-- (spCash_RevokePaidItem) get a refund line each, under their own revenue
-- and item, so that the collection reports credit each refund to the
-- department it was collected for; what the totals hold beyond those items
-- (all of it for a slip without such items) is one refund line as the slip's
-- first line names it.  The slip's refund lines add up to the totals given.
SELECT raise_error(50032, 'Charge slip ' || ?2 || ' is not on receipt ' || ?1 || '.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?1 AND ChargeSlip = ?2
                          AND IFNULL(TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'));
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?1, ?2, i.RevenueID, i.ItemID, -CAST(IFNULL(i.Amount, 0) AS REAL), f.DiscountCode, 0,
    -(CAST(IFNULL(i.Amount, 0) AS REAL) - CAST(IFNULL(i.NetAmount, 0) AS REAL)), -CAST(IFNULL(i.NetAmount, 0) AS REAL),
    f.RefNo, f.PrincipalOR, f.UserID, 'REFUND', f.MSS, f.DrCr, f.GroupCode, '', f.IDNum, i.SourceID, 0, 0, 0, '',
    tsql_getdate(), 'REFUND'
    FROM tbCashRefundItems r
    JOIN tbCashCommunication i ON i.CommunicationID = r.CommunicationID
    JOIN tbCashAssessment a ON a.LineID = CAST(r.AssessID AS INTEGER) AND a.RefNum = ?2
    JOIN (SELECT * FROM tbCashChargeSlips c
          WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
          ORDER BY c.LineID LIMIT 1) f
    WHERE r.RefNum = ?1 AND r.ChargeSlip IS NULL
    ORDER BY r.RefundItemID;
WITH items AS (
    SELECT sum(CAST(IFNULL(i.Amount, 0) AS REAL)) AS Amount,
           sum(CAST(IFNULL(i.Amount, 0) AS REAL) - CAST(IFNULL(i.NetAmount, 0) AS REAL)) AS Discount,
           sum(CAST(IFNULL(i.NetAmount, 0) AS REAL)) AS Net
    FROM tbCashRefundItems r
    JOIN tbCashCommunication i ON i.CommunicationID = r.CommunicationID
    JOIN tbCashAssessment a ON a.LineID = CAST(r.AssessID AS INTEGER) AND a.RefNum = ?2
    WHERE r.RefNum = ?1 AND r.ChargeSlip IS NULL),
rest AS (
    SELECT CAST(?3 AS REAL) - IFNULL(Amount, 0) AS Amount, CAST(?4 AS REAL) - IFNULL(Discount, 0) AS Discount,
           CAST(?5 AS REAL) - IFNULL(Net, 0) AS Net
    FROM items)
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?1, ?2, c.RevenueID, '', -rest.Amount, c.DiscountCode, 0, -rest.Discount, -rest.Net, c.RefNo,
    c.PrincipalOR, c.UserID, 'REFUND', c.MSS, c.DrCr, c.GroupCode, '', c.IDNum, c.SourceID, 0, 0, 0, '',
    tsql_getdate(), 'REFUND'
    FROM tbCashChargeSlips c, rest
    WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
      AND (round(rest.Amount, 2) <> 0 OR round(rest.Discount, 2) <> 0 OR round(rest.Net, 2) <> 0)
    ORDER BY c.LineID LIMIT 1;
UPDATE tbCashRefundItems SET ChargeSlip = ?2
    WHERE RefNum = ?1 AND ChargeSlip IS NULL
      AND EXISTS (SELECT 1 FROM tbCashAssessment a WHERE a.LineID = CAST(tbCashRefundItems.AssessID AS INTEGER)
                      AND a.RefNum = ?2);
