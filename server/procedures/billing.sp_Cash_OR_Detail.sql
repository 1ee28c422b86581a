-- The lines of a receipt that can still be adjusted one by one (1 receipt
-- number): its own lines that still hold something, and those of no amount
-- not adjusted yet, each at what it still holds (vwHeldLines: its net
-- amount less its refunds, adjustments and credit memos), without the
-- reversal, adjustment and refund lines.
-- CashIDNum names the line; VTax is the VAT inside what the line holds when
-- its revenue code carries VAT, else Null.  Quantity: what the line's goods
-- still have out (vwGoodsOut, the sale rows that fn_GoodsLine gives the
-- line), what its adjustment would bring back; 1 for a line of no goods.
SELECT c.IDNum, c.RevenueID, c.ItemID, c.Particulars AS Description,
    CASE WHEN c.NetAmount IS NULL THEN NULL ELSE h.Held END AS Amount, c.UserID,
    '' AS RoomID, c.TransactionType AS TransType, m.Hospnum, c.DiscountCode AS DiscountType, c.GroupCode,
    IFNULL((SELECT round(sum(g.Out), 4) FROM INVENTORY.vwGoodsOut g
            WHERE g.RefNum = ?1 AND g.ItemID = c.ItemID
              AND tsql_udf('billing', 'fn_GoodsLine', ?1, g.ChargeSlip, g.ItemID) = c.LineID),
        1) AS Quantity,
    c.ChargeSlip, CAST(c.LineID AS TEXT) AS CashIDNum, 0 AS TaxWithHeld, '' AS PFTaken,
    CASE WHEN r.VAT = 1 THEN ROUND(h.Held * 12.0 / 112, 2) END AS VTax
    FROM vwHeldLines h
    JOIN tbCashChargeSlips c ON c.LineID = h.LineID
    LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = c.RevenueID
    WHERE h.RefNum = ?1
      AND (h.Held > 0
           -- A line of no amount holds nothing yet is adjusted like any
           -- other, once: until it is adjusted.
           OR (NOT h.Closed AND round(IFNULL(c.NetAmount, 0), 2) = 0
               AND NOT tsql_udf('billing', 'fn_LineAdjusted', ?1, CAST(c.LineID AS TEXT))))
    ORDER BY c.LineID;
