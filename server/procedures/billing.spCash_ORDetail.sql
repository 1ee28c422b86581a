-- The lines of one stored receipt (official or temporary), as the windows
-- that reverse or repost a receipt show and post them: 1 receipt number,
-- 2 patient type ("I" or "O", not needed to find the lines).  Columns by
-- position: 1 line number (never empty), 2 revenue code, 3 discount code,
-- 4 net amount, 5 the receipt the line belongs to, 6 hospital number,
-- 7 DR/CR, 8 group, 9 ID number, 10 room, 11 MSS mark, 12 line date,
-- 13 item, 14 quantity (what the stock card moved, 1 when nothing),
-- 15 particulars, 16 description, 17 source, 18 charge slip, 19 gross
-- amount, 20 discount amount, 21 discount percent, 22 card discount,
-- 23 cash price, 24 card discount percent, 25 the amount the stock card
-- takes back.
SELECT CAST(c.LineID AS TEXT) AS LineNo, c.RevenueID, c.DiscountCode, c.NetAmount AS Amount, c.RefNum AS Receipt,
    m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '' AS RoomID, c.MSS, c.TransDate AS LineDate, c.ItemID,
    IFNULL((SELECT ABS(SUM(s.Quantity)) FROM INVENTORY.tbStockCard s WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID),
        1) AS Quantity,
    c.Particulars, c.Particulars AS Description, c.SourceID, c.ChargeSlip, c.Amount AS Gross, c.DiscountAmount,
    c.DiscountPercent, c.CardDiscountAmount, c.CashPrice, c.CardDiscountPercent, c.NetAmount AS StockAmount
    FROM tbCashChargeSlips c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
    WHERE c.RefNum = ?1
    ORDER BY c.LineID;
