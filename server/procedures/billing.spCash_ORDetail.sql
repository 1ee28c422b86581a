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
-- lines that refunded, adjusted or reversed them) that still stand, each at
-- what it still stands at (fn_LineStands over vwHeldLines), and of each
-- sale row (receipt, slip, item) what is still out (vwGoodsOut: the sale
-- less every return of the row, wherever filed), at the value the sale took
-- for the stock card (column 25) and at no more money than its line still
-- holds (column 4).  A line given back whole is left out;
-- a line that held nothing from the start (a free test) stays, and so does
-- a line of a negative amount (a discount) that nothing gave back.
-- Each sale row still out comes under the line it belongs to
-- (fn_GoodsLine): on the line's own row when the line names its item (its
-- slip's row of the item, else its first; column 14 its quantity, 25 its
-- value), else as a row of its own
-- beneath the line, of the stock card's revenue, item, slip, quantity and
-- value, the line's own row then holding what its other items come to (left
-- out when they come to nothing): a loaded charge slip or assessment keeps
-- one line for the slip, the stock card one row per item.  So reversing or
-- reposting the rows moves each slip's goods back on their own, and the
-- amounts add up to what the line holds.
WITH lines AS MATERIALIZED (
    SELECT c.*, IFNULL(h.Stands, 0) AS Held, h.Stands IS NOT NULL AS Stands, h.GivenBack,
        EXISTS (SELECT 1 FROM INVENTORY.tbStockCard s
                WHERE s.RefNum = ?1 AND s.ItemID = c.ItemID AND s.Quantity > 0 AND s.SaleID IS NULL) AS Stocked
        FROM (SELECT v.LineID, v.GivenBack,
                     tsql_udf('billing', 'fn_LineStands', v.NetAmount, v.GivenBack, v.Closed, v.Held) AS Stands
              FROM vwHeldLines v WHERE v.RefNum = ?1) h
        JOIN tbCashChargeSlips c ON c.LineID = h.LineID
),
goods AS (
    SELECT g.SaleID, g.ChargeSlip, g.ItemID, g.Out, g.OutAmount, g.OutDiscount, f.RevenueID,
        tsql_udf('billing', 'fn_GoodsLine', ?1, g.ChargeSlip, g.ItemID) AS LineID
        FROM INVENTORY.vwGoodsOut g JOIN INVENTORY.tbStockCard f ON f.StockCardID = g.SaleID
        WHERE g.RefNum = ?1 AND g.Out > 0
),
lined AS (
    SELECT k.*, l.ItemID AS LineItem, IFNULL(l.ChargeSlip, '') AS LineSlip
        FROM goods k JOIN lines l ON l.LineID = k.LineID
),
-- Of a line's own item's sale rows, the one on the line's slip (else the
-- first) is shown on the line's own row; the others of the line as rows of
-- their own.
placed AS (
    SELECT k.*, coalesce(k.ItemID = k.LineItem, 0)
               AND k.SaleID = (SELECT o.SaleID FROM lined o WHERE o.LineID = k.LineID AND o.ItemID = k.LineItem
                               ORDER BY o.ChargeSlip = o.LineSlip DESC, o.SaleID LIMIT 1) AS Inline
        FROM lined k
),
-- Never more money than the line holds: a sale row still out under a line
-- whose money was given back before (in part or whole) comes back with
-- what the line still holds, the first row first, and the rest of its goods
-- without money; the stock card still takes back the value the sale took.
paid AS (
    SELECT p.*,
        CASE WHEN p.Inline THEN NULL
             WHEN l.Held >= IFNULL((SELECT sum(o.OutAmount) FROM placed o WHERE o.LineID = p.LineID AND NOT o.Inline), 0)
                 THEN p.OutAmount
             ELSE max(0, min(p.OutAmount,
                             l.Held - IFNULL((SELECT sum(o.OutAmount) FROM placed o
                                              WHERE o.LineID = p.LineID AND NOT o.Inline AND o.SaleID < p.SaleID), 0)))
             END AS Money
        FROM placed p JOIN lines l ON l.LineID = p.LineID
),
owned AS (
    SELECT c.*, i.Out AS StockOut, IFNULL(i.OutAmount, 0) AS StockValue,
        IFNULL((SELECT sum(p.Money) FROM paid p WHERE p.LineID = c.LineID AND NOT p.Inline), 0) AS PartsValue,
        IFNULL((SELECT sum(CASE WHEN p.Money = p.OutAmount THEN p.OutDiscount ELSE 0 END) FROM paid p
                WHERE p.LineID = c.LineID AND NOT p.Inline), 0) AS PartsDiscount,
        EXISTS (SELECT 1 FROM placed p WHERE p.LineID = c.LineID AND NOT p.Inline) AS HasParts,
        round(IFNULL(c.NetAmount, 0), 2) = c.Held AS Whole
        FROM lines c LEFT JOIN placed i ON i.LineID = c.LineID AND i.Inline
)
SELECT CAST(ROW_NUMBER() OVER (ORDER BY Line, Part) AS TEXT) AS [Line #], RevenueID AS [Revenue Code],
    DiscountCode AS [Discount Code], Amount, Receipt AS [Receipt #], Hospnum AS [Hosp #], DrCr AS [DR/CR],
    GroupCode AS [Group Code], IDNum AS [Adm #], RoomID AS [Room #], MSS, LineDate AS [Date], ItemID AS [Item Code],
    Quantity, Particulars, Description, SourceID AS [Source], ChargeSlip AS [Charge Slip], Gross AS [Gross Amount],
    DiscountAmount AS [Discount], DiscountPercent AS [Discount %], CardDiscountAmount AS [Card Discount],
    CashPrice AS [Cash Price], CardDiscountPercent AS [Card Discount %], StockAmount AS [Stock Amount]
FROM (
    SELECT c.LineID AS Line, 0 AS Part, c.RevenueID, c.DiscountCode,
        CASE WHEN c.NetAmount IS NULL THEN NULL ELSE c.Held - c.PartsValue END AS Amount,
        c.RefNum AS Receipt, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '' AS RoomID, c.MSS, c.TransDate AS LineDate,
        c.ItemID,
        CASE WHEN c.StockOut IS NOT NULL THEN c.StockOut WHEN IFNULL(c.ItemID, '') <> '' AND c.Stocked THEN 0 ELSE 1 END
            AS Quantity,
        c.Particulars, c.Particulars AS Description, c.SourceID, c.ChargeSlip,
        CASE WHEN NOT c.Whole THEN c.Held - c.PartsValue ELSE c.Amount - c.PartsValue - c.PartsDiscount END AS Gross,
        CASE WHEN NOT c.Whole THEN 0 ELSE c.DiscountAmount - c.PartsDiscount END AS DiscountAmount,
        c.DiscountPercent, c.CardDiscountAmount, c.CashPrice, c.CardDiscountPercent,
        CASE WHEN c.NetAmount IS NULL THEN NULL WHEN c.StockOut IS NOT NULL THEN c.StockValue
             WHEN IFNULL(c.ItemID, '') <> '' AND c.Stocked THEN 0 ELSE c.Held - c.PartsValue END AS StockAmount
        FROM owned c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
        WHERE (NOT c.HasParts OR c.StockOut IS NOT NULL OR round(c.Held - c.PartsValue, 2) <> 0)
          AND (c.Stands OR IFNULL(c.StockOut, 0) > 0)
    UNION ALL
    SELECT c.LineID, p.SaleID, p.RevenueID, c.DiscountCode,
        p.Money, c.RefNum, m.Hospnum, c.DrCr, c.GroupCode, c.IDNum, '', c.MSS, c.TransDate, p.ItemID,
        p.Out, c.Particulars, c.Particulars, c.SourceID, p.ChargeSlip,
        CASE WHEN p.Money = p.OutAmount THEN p.OutAmount + p.OutDiscount ELSE p.Money END,
        CASE WHEN p.Money = p.OutAmount THEN p.OutDiscount ELSE 0 END, c.DiscountPercent, 0, 0, 0, p.OutAmount
        FROM paid p JOIN lines c ON c.LineID = p.LineID AND NOT p.Inline
        LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
)
ORDER BY Line, Part;
