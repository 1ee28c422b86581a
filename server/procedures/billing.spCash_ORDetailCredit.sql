-- The lines that can be credited: 1 an official receipt's number (its own
-- lines, not those that refunded, adjusted or reversed them, each returning
-- its whole quantity) or a credit advice's number
-- (the receipt lines it names, each returning the advice's quantity),
-- 2 not used.  The first thirty columns by position are what the posted-item
-- picker lists; the credit-advice loading reads columns by name.  Quantity is
-- the quantity coming back, QuantityRec the line's quantity on the receipt
-- (what its sale row moved: the sale of its item on its slip, else on
-- every slip; 1 when nothing), Status what is still
-- returnable (QuantityRec less the quantities of the credit memos against
-- the line that are not cancelled: a memo returns from its own line, one
-- kept without it from its item's first); Amount, Discount and Net Amount are of
-- the quantity coming back, the ...Orig columns of the whole line.
WITH line AS (
    SELECT c.LineID, c.RefNum, c.RevenueID, c.ChargeSlip, c.ItemID, c.Particulars, c.Amount, c.DiscountAmount,
        c.NetAmount, c.IDNum, m.Hospnum, c.DrCr, c.TransactionType, c.DiscountCode, c.TransDate, c.GroupCode,
        c.UserID, m.PaymentType,
        coalesce((SELECT SUM(s.Quantity) FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID AND s.Quantity > 0 AND s.SaleID IS NULL
                    AND IFNULL(s.ChargeSlip, '') = IFNULL(c.ChargeSlip, '')),
                 (SELECT SUM(s.Quantity) FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID AND s.Quantity > 0 AND s.SaleID IS NULL), 1)
            AS Received,
        IFNULL((SELECT SUM(r.Quantity) FROM tbCashCreditMemo r
                WHERE r.RefNum = c.RefNum AND r.ItemID = c.ItemID AND IFNULL(r.Status, '') <> 'C'
                  AND coalesce(r.ReceiptLine, (SELECT min(o.LineID) FROM tbCashChargeSlips o
                                               WHERE o.RefNum = c.RefNum AND o.ItemID = c.ItemID
                                                 AND IFNULL(o.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT',
                                                                                           'REFUND'))) = c.LineID), 0) AS Returned
    FROM tbCashChargeSlips c LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
    WHERE c.RefNum = ?1 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
    UNION ALL
    SELECT c.LineID, c.RefNum, c.RevenueID, c.ChargeSlip, c.ItemID, c.Particulars, c.Amount, c.DiscountAmount,
        c.NetAmount, c.IDNum, m.Hospnum, c.DrCr, c.TransactionType, c.DiscountCode, c.TransDate, c.GroupCode,
        c.UserID, m.PaymentType,
        coalesce((SELECT SUM(s.Quantity) FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID AND s.Quantity > 0 AND s.SaleID IS NULL
                    AND IFNULL(s.ChargeSlip, '') = IFNULL(c.ChargeSlip, '')),
                 (SELECT SUM(s.Quantity) FROM INVENTORY.tbStockCard s
                  WHERE s.RefNum = c.RefNum AND s.ItemID = c.ItemID AND s.Quantity > 0 AND s.SaleID IS NULL), 1),
        IFNULL((SELECT SUM(r.Quantity) FROM tbCashCreditMemo r
                WHERE r.RefNum = c.RefNum AND r.ItemID = c.ItemID AND IFNULL(r.Status, '') <> 'C'
                  AND coalesce(r.ReceiptLine, (SELECT min(o.LineID) FROM tbCashChargeSlips o
                                               WHERE o.RefNum = c.RefNum AND o.ItemID = c.ItemID
                                                 AND IFNULL(o.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT',
                                                                                           'REFUND'))) = c.LineID), 0)
    FROM tbCashCreditAdvice a JOIN tbCashChargeSlips c ON c.RefNum = a.RefNum AND c.ItemID = a.ItemID
        AND IFNULL(c.ChargeSlip, '') = IFNULL(a.ChargeSlip, '')
        LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
    WHERE a.CANumber = ?1 AND IFNULL(c.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')
), credited AS (
    SELECT l.*, l.Received AS Coming, l.LineID AS Ord FROM line l WHERE l.RefNum = ?1
    UNION ALL
    SELECT l.*, a.Quantity, a.LineID FROM tbCashCreditAdvice a
        JOIN line l ON l.RefNum = a.RefNum AND l.ItemID = a.ItemID AND IFNULL(l.ChargeSlip, '') = IFNULL(a.ChargeSlip, '')
    -- An advice line already processed (on its own) is not offered again,
    -- nor one whose receipt line was given back whole since (refunded or
    -- adjusted): nothing of it is left to return.
    WHERE a.CANumber = ?1 AND IFNULL(a.RecordStatus, '') <> 'P'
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
    '' AS LGRP, UserID, CAST(Received - Returned AS INTEGER) AS Status,
    CAST(Received AS INTEGER) AS QuantityRec, Amount AS AmountOrig, DiscountAmount AS DiscountOrig,
    NetAmount AS "Net AmountOrig"
    FROM credited
    ORDER BY Ord;
