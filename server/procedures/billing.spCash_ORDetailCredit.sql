-- The lines that can be credited: 1 an official receipt's number (its own
-- lines, not those that refunded, adjusted or reversed them) or a credit
-- advice's number (the receipt lines it names, each returning the advice's
-- quantity, at most what is left), 2 not used.  The first thirty columns by
-- position are what the posted-item picker lists; the credit-advice loading
-- reads columns by name.  For a receipt's own line, Quantity is the line's
-- quantity on the receipt and Amount, Discount and Net Amount the whole
-- line's, as the memo's grid starts from them; for an advice's line they are
-- the quantity coming back and its share of the line.  QuantityRec is the
-- line's quantity on the receipt (what the sale rows that belong to the line
-- moved, vwGoodsOut and fn_GoodsLine; 1 when nothing), Status what is still
-- returnable: what those sale rows still have out, wherever it was given
-- back (a memo, a refund, an adjustment); for a line that moved no goods, 1
-- less the quantities of the credit memos against the line that are not
-- cancelled (a memo kept without its line counts against its item's first).
-- The ...Orig columns are of the whole line, Held the money the line still
-- holds (vwHeldLines): the picker's total is what the receipt still holds.
WITH own AS (
    SELECT c.* FROM vwOwnLines c
    WHERE c.RefNum = ?1
    UNION
    SELECT c.* FROM tbCashCreditAdvice a JOIN vwOwnLines c ON c.RefNum = a.RefNum AND c.ItemID = a.ItemID
        AND IFNULL(c.ChargeSlip, '') = IFNULL(a.ChargeSlip, '')
    WHERE a.CANumber = ?1
), goods AS (
    SELECT c.*,
        (SELECT sum(g.Sold) FROM INVENTORY.vwGoodsOut g
         WHERE g.RefNum = c.RefNum AND g.ItemID = c.ItemID
           AND tsql_udf('billing', 'fn_GoodsLine', c.RefNum, g.ChargeSlip, g.ItemID) = c.LineID) AS Sold,
        (SELECT round(sum(g.Out), 4) FROM INVENTORY.vwGoodsOut g
         WHERE g.RefNum = c.RefNum AND g.ItemID = c.ItemID
           AND tsql_udf('billing', 'fn_GoodsLine', c.RefNum, g.ChargeSlip, g.ItemID) = c.LineID) AS Out
    FROM own c
), line AS (
    SELECT c.LineID, c.RefNum, c.RevenueID, c.ChargeSlip, c.ItemID, c.Particulars, c.Amount, c.DiscountAmount,
        c.NetAmount, c.IDNum, m.Hospnum, c.DrCr, c.TransactionType, c.DiscountCode, c.TransDate, c.GroupCode,
        c.UserID, m.PaymentType, IFNULL(c.Sold, 1) AS Received,
        CASE WHEN c.Sold IS NOT NULL THEN c.Out
             ELSE 1 - IFNULL((SELECT SUM(r.Quantity) FROM tbCashCreditMemo r
                              WHERE r.RefNum = c.RefNum AND r.ItemID = c.ItemID AND IFNULL(r.Status, '') <> 'C'
                                AND coalesce(r.ReceiptLine,
                                             (SELECT min(o.LineID) FROM vwOwnLines o
                                              WHERE o.RefNum = c.RefNum AND o.ItemID = c.ItemID)) = c.LineID),
                             0) END AS Remaining
    FROM goods c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
), credited AS (
    SELECT l.*, l.Received AS Coming, l.LineID AS Ord FROM line l WHERE l.RefNum = ?1
    UNION ALL
    SELECT l.*, min(a.Quantity, l.Remaining), a.LineID FROM tbCashCreditAdvice a
        JOIN line l ON l.RefNum = a.RefNum AND l.ItemID = a.ItemID AND IFNULL(l.ChargeSlip, '') = IFNULL(a.ChargeSlip, '')
    -- An advice line already processed (on its own) is not offered again,
    -- nor one whose receipt line was given back whole since (refunded,
    -- adjusted or returned by other memos): nothing of it is left to return.
    WHERE a.CANumber = ?1 AND IFNULL(a.RecordStatus, '') <> 'P' AND l.Remaining > 0
      AND NOT EXISTS (SELECT 1 FROM vwHeldLines h
                      WHERE h.LineID = l.LineID AND h.RefNum = l.RefNum AND round(h.Held, 2) <= 0
                        AND round(IFNULL(l.NetAmount, 0), 2) > 0)
)
SELECT RefNum AS ORNumber, RevenueID, ChargeSlip, ItemID, Particulars AS "Item Description",
    CAST(Coming AS INTEGER) AS Quantity,
    CASE WHEN Coming = Received THEN Amount ELSE ROUND(Amount * Coming / Received, 2) END AS Amount,
    CASE WHEN Coming = Received THEN DiscountAmount ELSE ROUND(DiscountAmount * Coming / Received, 2) END AS Discount,
    CASE WHEN Coming = Received THEN NetAmount ELSE ROUND(NetAmount * Coming / Received, 2) END AS "Net Amount",
    IDNum, Hospnum, DrCr AS DRCR, TransactionType AS TransType, '' AS ARCode, '' AS RoomID,
    DiscountCode AS "Disc. Revenue", '' AS "Disc. Desc.", TransDate AS ReportDate,
    CASE WHEN IDNum GLOB '[0-9]*' THEN 'I' ELSE 'O' END AS PxType, GroupCode AS SummaryCode, '' AS RequestDocID,
    'N' AS TaxWithHeld, '' AS PFTaken, '' AS VTax, '' AS AccountNum, IDNum AS CashIDNum, PaymentType AS "Cash Type",
    '' AS LGRP, UserID, CAST(Remaining AS INTEGER) AS Status,
    CAST(Received AS INTEGER) AS QuantityRec, Amount AS AmountOrig, DiscountAmount AS DiscountOrig,
    NetAmount AS "Net AmountOrig",
    IFNULL((SELECT h.Held FROM vwHeldLines h WHERE h.LineID = credited.LineID AND h.RefNum = credited.RefNum),
           NetAmount) AS Held
    FROM credited
    ORDER BY Ord;
