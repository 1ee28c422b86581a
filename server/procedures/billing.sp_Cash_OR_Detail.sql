-- The lines of a receipt that can still be adjusted one by one (1 receipt
-- number): its own lines, without the reversal, adjustment and refund lines
-- and without the lines already adjusted.  CashIDNum names the line; VTax is
-- the VAT inside the line's amount when its revenue code carries VAT, else
-- Null.
SELECT c.IDNum, c.RevenueID, c.ItemID, c.Particulars AS Description, c.NetAmount AS Amount, c.UserID,
    '' AS RoomID, c.TransactionType AS TransType, m.Hospnum, c.DiscountCode AS DiscountType, c.GroupCode,
    IFNULL((SELECT ABS(SUM(s.Quantity)) FROM INVENTORY.tbStockCard s WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID),
        1) AS Quantity,
    c.ChargeSlip, CAST(c.LineID AS TEXT) AS CashIDNum, 0 AS TaxWithHeld, '' AS PFTaken,
    CASE WHEN r.VAT = 1 THEN ROUND(c.NetAmount * 12.0 / 112, 2) END AS VTax
    FROM tbCashChargeSlips c
    LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = c.RevenueID
    WHERE c.RefNum = ?1 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
      AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips a
                      WHERE a.RefNum = c.RefNum AND a.TransactionType = 'ADJUSTMENT'
                        AND a.FromCharge = CAST(c.LineID AS TEXT))
    ORDER BY c.LineID;
