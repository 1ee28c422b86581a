-- The lines of one stored receipt (official or temporary) as they still
-- stand, as the windows that reverse or repost a receipt show and post them:
-- 1 receipt number, 2 patient type ("I" or "O", not needed to find the
-- lines).  Columns by position: 1 line number (1, 2, ... down the rows;
-- never empty), 2 revenue code, 3 discount code, 4 net amount, 5 the receipt
-- the line belongs to, 6 hospital number, 7 DR/CR, 8 group, 9 ID number,
-- 10 room, 11 MSS mark, 12 line date, 13 item, 14 quantity (what the stock
-- card still has out, 1 when the item moved none), 15 particulars,
-- 16 description, 17 source, 18 charge slip, 19 gross amount, 20 discount
-- amount, 21 discount percent, 22 card discount, 23 cash price, 24 card
-- discount percent, 25 the amount the stock card takes back.  The columns
-- carry readable names: the windows show them as the grid's headings.
-- Only what the receipt still holds is listed, so that reversing the rows
-- gives back the rest and nothing twice: the receipt's own lines (not the
-- lines that refunded, adjusted or reversed them), each at what it still
-- holds (vwHeldLines), and of each stock item what is still out
-- (fn_StockOut: the sale less every return, wherever filed), valued as the
-- sale took it.  A line given back whole is left out; a line that held
-- nothing from the start (a free test) stays, and so does a line of a
-- negative amount (a discount) that nothing gave back.
-- A line that names no item of its own but whose slip moved the stock card
-- under the receipt (a loaded charge slip or assessment with stock items:
-- the receipt keeps one line for the slip, the stock card one row per item)
-- comes as one row per stock item still out, of the stock card's revenue,
-- item, quantity and amount, and a row of what the slip's other items come
-- to (left out when they come to nothing), so that reversing or reposting
-- the rows moves the stock and the amounts add up to what the line holds.
-- Stock that a line of its own names (as the lines of a posted PR do) is
-- that line's (the first line naming it).  Each stock item comes once.
WITH lines AS (
    SELECT c.*, CASE WHEN c.NetAmount < 0 AND h.GivenBack = 0 AND NOT h.Closed THEN c.NetAmount ELSE h.Held END
            AS Held, h.GivenBack
        FROM vwHeldLines h JOIN tbCashChargeSlips c ON c.LineID = h.LineID
        WHERE h.RefNum = ?1
),
sold AS (
    SELECT s.ItemID, MIN(s.StockCardID) AS FirstID, SUM(s.Quantity) AS Sold, SUM(s.Amount) AS Amount,
        SUM(IFNULL(s.DiscountAmount, 0)) AS DiscountAmount
        FROM INVENTORY.tbStockCard s WHERE s.RefNum = ?1 AND s.Quantity > 0
        GROUP BY s.ItemID
),
stock AS (
    SELECT d.ItemID, d.FirstID, f.RevenueID, f.ChargeSlip, max(d.Out, 0) AS Out,
        round(d.Amount * max(d.Out, 0) / d.Sold, 2) AS Amount,
        round(d.DiscountAmount * max(d.Out, 0) / d.Sold, 2) AS DiscountAmount,
        NOT EXISTS (SELECT 1 FROM lines n WHERE n.ItemID = d.ItemID) AS Free
        FROM (SELECT d.*, tsql_udf('billing', 'fn_StockOut', ?1, d.ItemID) AS Out FROM sold d) d
        JOIN INVENTORY.tbStockCard f ON f.StockCardID = d.FirstID
),
split AS (
    SELECT l.*,
        IFNULL(l.ItemID, '') = '' AND EXISTS (SELECT 1 FROM stock k WHERE k.Free AND k.ChargeSlip = l.ChargeSlip)
        AND l.LineID = (SELECT min(o.LineID) FROM lines o WHERE IFNULL(o.ItemID, '') = ''
                        AND o.ChargeSlip = l.ChargeSlip) AS Split
        FROM lines l
),
owned AS (
    SELECT c.*, IFNULL(k.Amount, 0) AS StockValue, IFNULL(k.DiscountAmount, 0) AS StockDiscount, k.Out AS StockOut,
        round(IFNULL(c.NetAmount, 0), 2) = c.Held AS Whole,
        EXISTS (SELECT 1 FROM sold x WHERE x.ItemID = c.ItemID) AS Stocked
        FROM split c
        LEFT JOIN (SELECT ChargeSlip, NULL AS ItemID, SUM(Out) AS Out, SUM(Amount) AS Amount,
                          SUM(DiscountAmount) AS DiscountAmount FROM stock WHERE Free GROUP BY ChargeSlip
                   UNION ALL
                   SELECT NULL, ItemID, Out, Amount, DiscountAmount FROM stock WHERE NOT Free) k
            ON (c.Split AND k.ItemID IS NULL AND k.ChargeSlip = c.ChargeSlip)
               OR (NOT c.Split AND k.ItemID = c.ItemID
                   AND c.LineID = (SELECT min(o.LineID) FROM lines o WHERE o.ItemID = c.ItemID))
)
SELECT CAST(ROW_NUMBER() OVER (ORDER BY Line, Part) AS TEXT) AS [Line #], RevenueID AS [Revenue Code],
    DiscountCode AS [Discount Code], Amount, Receipt AS [Receipt #], Hospnum AS [Hosp #], DrCr AS [DR/CR],
    GroupCode AS [Group Code], IDNum AS [Adm #], RoomID AS [Room #], MSS, LineDate AS [Date], ItemID AS [Item Code],
    Quantity, Particulars, Description, SourceID AS [Source], ChargeSlip AS [Charge Slip], Gross AS [Gross Amount],
    DiscountAmount AS [Discount], DiscountPercent AS [Discount %], CardDiscountAmount AS [Card Discount],
    CashPrice AS [Cash Price], CardDiscountPercent AS [Card Discount %], StockAmount AS [Stock Amount]
FROM (
    SELECT c.LineID AS Line, 0 AS Part, c.RevenueID, c.DiscountCode,
        CASE WHEN c.NetAmount IS NULL THEN NULL WHEN c.Split THEN c.Held - c.StockValue ELSE c.Held END AS Amount,
        c.RefNum AS Receipt, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '' AS RoomID, c.MSS, c.TransDate AS LineDate,
        c.ItemID,
        CASE WHEN c.Split THEN 1 WHEN c.StockOut IS NOT NULL THEN c.StockOut WHEN c.Stocked THEN 0 ELSE 1 END
            AS Quantity,
        c.Particulars, c.Particulars AS Description, c.SourceID, c.ChargeSlip,
        CASE WHEN NOT c.Whole THEN CASE WHEN c.Split THEN c.Held - c.StockValue ELSE c.Held END
             WHEN c.Split THEN c.Amount - c.StockValue - c.StockDiscount ELSE c.Amount END AS Gross,
        CASE WHEN NOT c.Whole THEN 0 WHEN c.Split THEN c.DiscountAmount - c.StockDiscount ELSE c.DiscountAmount END
            AS DiscountAmount,
        c.DiscountPercent, c.CardDiscountAmount, c.CashPrice, c.CardDiscountPercent,
        CASE WHEN c.NetAmount IS NULL THEN NULL WHEN c.Split THEN c.Held - c.StockValue
             WHEN c.StockOut IS NOT NULL THEN c.StockValue ELSE c.Held END AS StockAmount
        FROM owned c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
        WHERE (NOT c.Split OR round(c.Held - c.StockValue, 2) <> 0)
          AND (c.NetAmount IS NULL OR c.Held <> 0 OR IFNULL(c.StockOut, 0) > 0
               OR (round(c.NetAmount, 2) = 0 AND c.GivenBack = 0))
    UNION ALL
    SELECT c.LineID, s.FirstID, s.RevenueID, c.DiscountCode,
        s.Amount, c.RefNum, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '', c.MSS, c.TransDate, s.ItemID,
        s.Out, c.Particulars, c.Particulars, c.SourceID, c.ChargeSlip, s.Amount + s.DiscountAmount,
        s.DiscountAmount, c.DiscountPercent, 0, 0, 0, s.Amount
        FROM split c JOIN stock s ON c.Split AND s.Free AND s.ChargeSlip = c.ChargeSlip AND s.Out > 0
        LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
)
ORDER BY Line, Part;
