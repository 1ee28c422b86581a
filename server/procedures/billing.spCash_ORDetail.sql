-- The lines of one stored receipt (official or temporary), as the windows
-- that reverse or repost a receipt show and post them: 1 receipt number,
-- 2 patient type ("I" or "O", not needed to find the lines).  Columns by
-- position: 1 line number (1, 2, ... down the rows; never empty),
-- 2 revenue code, 3 discount code, 4 net amount, 5 the receipt the line belongs to, 6 hospital number,
-- 7 DR/CR, 8 group, 9 ID number, 10 room, 11 MSS mark, 12 line date,
-- 13 item, 14 quantity (what the stock card moved, 1 when nothing),
-- 15 particulars, 16 description, 17 source, 18 charge slip, 19 gross
-- amount, 20 discount amount, 21 discount percent, 22 card discount,
-- 23 cash price, 24 card discount percent, 25 the amount the stock card
-- takes back.  The columns carry readable names: the windows show them as
-- the grid's headings.
-- A line that names no item of its own but whose slip moved the stock card
-- under the receipt (a loaded charge slip or assessment with stock items:
-- the receipt keeps one line for the slip, the stock card one row per item)
-- comes as one row per stock item, of the stock card's revenue, item,
-- quantity and amount, and a row of what the slip's other items come to
-- (left out when they come to nothing), so that reversing or reposting the
-- rows moves the stock and the amounts add up to the line's.  Stock that a
-- line of its own names (as the lines of a posted PR do) is that line's.
WITH stock AS (
    SELECT s.ChargeSlip, s.ItemID, MIN(s.StockCardID) AS FirstID, MAX(s.RevenueID) AS RevenueID,
        SUM(s.Quantity) AS Quantity, SUM(s.Amount) AS Amount, SUM(IFNULL(s.DiscountAmount, 0)) AS DiscountAmount
        FROM INVENTORY.tbStockCard s WHERE s.RefNum = ?1
            AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips n WHERE n.RefNum = ?1 AND n.ItemID = s.ItemID
                AND n.ChargeSlip = s.ChargeSlip)
        GROUP BY s.ChargeSlip, s.ItemID
        HAVING SUM(s.Quantity) <> 0
),
lines AS (
    SELECT c.*,
        IFNULL(c.ItemID, '') = '' AND EXISTS (SELECT 1 FROM stock WHERE stock.ChargeSlip = c.ChargeSlip) AS Split
        FROM tbCashChargeSlips c WHERE c.RefNum = ?1
)
SELECT CAST(ROW_NUMBER() OVER (ORDER BY Line, Part) AS TEXT) AS [Line #], RevenueID AS [Revenue Code],
    DiscountCode AS [Discount Code], Amount, Receipt AS [Receipt #], Hospnum AS [Hosp #], DrCr AS [DR/CR],
    GroupCode AS [Group Code], IDNum AS [Adm #], RoomID AS [Room #], MSS, LineDate AS [Date], ItemID AS [Item Code],
    Quantity, Particulars, Description, SourceID AS [Source], ChargeSlip AS [Charge Slip], Gross AS [Gross Amount],
    DiscountAmount AS [Discount], DiscountPercent AS [Discount %], CardDiscountAmount AS [Card Discount],
    CashPrice AS [Cash Price], CardDiscountPercent AS [Card Discount %], StockAmount AS [Stock Amount]
FROM (
    SELECT c.LineID AS Line, 0 AS Part, c.RevenueID, c.DiscountCode,
        c.NetAmount - IFNULL(k.Amount, 0) AS Amount, c.RefNum AS Receipt, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum,
        '' AS RoomID, c.MSS, c.TransDate AS LineDate, c.ItemID,
        CASE WHEN c.Split THEN 1 ELSE IFNULL((SELECT ABS(SUM(s.Quantity)) FROM INVENTORY.tbStockCard s
            WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID), 1) END AS Quantity,
        c.Particulars, c.Particulars AS Description, c.SourceID, c.ChargeSlip,
        c.Amount - IFNULL(k.Amount, 0) - IFNULL(k.DiscountAmount, 0) AS Gross,
        c.DiscountAmount - IFNULL(k.DiscountAmount, 0) AS DiscountAmount, c.DiscountPercent, c.CardDiscountAmount,
        c.CashPrice, c.CardDiscountPercent, c.NetAmount - IFNULL(k.Amount, 0) AS StockAmount
        FROM lines c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
        LEFT JOIN (SELECT ChargeSlip, SUM(Amount) AS Amount, SUM(DiscountAmount) AS DiscountAmount FROM stock
            GROUP BY ChargeSlip) k ON c.Split AND k.ChargeSlip = c.ChargeSlip
        WHERE NOT c.Split OR c.NetAmount - IFNULL(k.Amount, 0) <> 0
    UNION ALL
    SELECT c.LineID, s.FirstID, s.RevenueID, c.DiscountCode,
        s.Amount, c.RefNum, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '', c.MSS, c.TransDate, s.ItemID,
        ABS(s.Quantity), c.Particulars, c.Particulars, c.SourceID, c.ChargeSlip, s.Amount + s.DiscountAmount,
        s.DiscountAmount, c.DiscountPercent, 0, 0, 0, s.Amount
        FROM lines c JOIN stock s ON c.Split AND s.ChargeSlip = c.ChargeSlip
        LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
)
ORDER BY Line, Part;
