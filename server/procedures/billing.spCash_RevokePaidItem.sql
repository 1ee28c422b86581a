-- An item of a receipt refunded: 1 the item's key as the receipt's item list
-- gives it (AssessID: its assessment line, or "L" and the receipt line for
-- a line paid without an assessment), 2 receipt number.  The item is kept
-- as refunded (tbCashRefundItems), for its slip's refund
-- (spCash_DeductChargeSlips) to write its refund line under its own revenue
-- and naming its line, and its assessment item is open again.  A receipt
-- cancelled or applied to another receipt is refused, and so is an item the
-- receipt no longer holds (vwHeldItems: refunded, adjusted or returned
-- already, or picked twice in one refund), so that nothing is given back
-- twice.  The item's requests to its department are marked withdrawn.  An
-- empty key names no item: only the slip's bound applies.
-- An item whose line gave back its money before its goods (Unrefunded,
-- no longer Open) is taken too while its line's sale rows still have goods
-- out (vwGoodsOut; the refund asks before writing their return): its goods
-- come back by the refund's stock-card return, which gives back only what
-- is still out, and its money part is nothing.  Goods another terminal gave
-- back meanwhile leave nothing to take, and the refund is refused.  It holds no
-- money for its slip's refund to write, so it is kept as done at once
-- (its ChargeSlip); being recorded, it is not taken twice.
SELECT raise_error(50030, 'Receipt ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
SELECT raise_error(50034, ?2 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2 AND Status = 'C');
SELECT raise_error(50036, ?2 || ' is already applied to ' || IFNULL(NULLIF(AppliedOR, ''), 'an official receipt') || '.')
    FROM tbCashORMaster WHERE RefNum = ?2 AND Status = 'P';
-- A doctor's fee a refund voucher pays is paid to its doctor: the item
-- that paid it (the line of a typed fee or of the slip that carried it, or
-- the fee's own item of an assessment or package) is not given back to the
-- payor until the voucher is recalled.  Another item of the line is.
SELECT raise_error(50070, v.Refusal)
    FROM vwHeldItems h
    JOIN vwFeeVouchers v ON v.RefNum = ?2 AND v.LineID = h.LineID
                        AND (v.CommunicationID IS NULL OR v.CommunicationID = h.CommunicationID)
    WHERE IFNULL(?1, '') <> '' AND h.RefNum = ?2 AND h.ItemKey = ?1
    LIMIT 1;
-- The refusal names the item as the refund's list does: its code and its
-- name in the build file (fn_ItemName, else the assessment's or the line's),
-- and its slip where the receipt holds the item on more than one
-- (fn_ItemOnReceipt).
WITH item AS (
    SELECT l.RevenueID, l.ItemID, NULL AS Description, l.Particulars, l.ChargeSlip FROM tbCashChargeSlips l
        WHERE ?1 LIKE 'L%' AND l.LineID = CAST(substr(?1, 2) AS INTEGER) AND l.RefNum = ?2
    UNION ALL
    SELECT a.RevenueID, a.ItemID, a.Description,
           coalesce((SELECT l.Particulars FROM tbCashChargeSlips l WHERE l.RefNum = ?2 AND l.ItemID = a.ItemID LIMIT 1),
                    (SELECT l.Particulars FROM tbCashChargeSlips l WHERE l.RefNum = ?2 AND l.ChargeSlip = a.RefNum
                     LIMIT 1)),
           a.RefNum
        FROM tbCashAssessment a
        WHERE ?1 NOT LIKE 'L%' AND a.LineID = CAST(?1 AS INTEGER)),
named AS (
    SELECT trim(IFNULL(i.ItemID, '') || ' '
                || IFNULL(coalesce(tsql_udf('billing', 'fn_ItemName', i.RevenueID, i.ItemID),
                                   i.Description, i.Particulars), '')) AS Name,
           i.ChargeSlip, i.ItemID
    FROM item i LIMIT 1)
SELECT raise_error(50031, tsql_udf('billing', 'fn_LeftToGiveBack', 0,
                                    tsql_udf('billing', 'fn_ItemOnReceipt', ?2, (SELECT ChargeSlip FROM named),
                                             (SELECT ItemID FROM named),
                                             IFNULL((SELECT NULLIF(Name, '') FROM named), 'item ' || ?1))))
    WHERE IFNULL(?1, '') <> ''
      AND NOT EXISTS (SELECT 1 FROM vwHeldItems h
                      WHERE h.RefNum = ?2 AND h.ItemKey = ?1
                        AND ((h.Open AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                                                     WHERE r.RefNum = ?2 AND r.ChargeSlip IS NULL
                                                       AND r.LineID = h.LineID
                                                       AND r.CommunicationID IS h.CommunicationID))
                             OR (h.Unrefunded
                                 AND EXISTS (SELECT 1 FROM INVENTORY.vwGoodsOut g
                                             WHERE g.RefNum = ?2 AND g.ItemID = h.ItemID AND g.Out > 0
                                               AND tsql_udf('billing', 'fn_GoodsLine', ?2, g.ChargeSlip, g.ItemID)
                                                   = h.LineID))));
INSERT INTO tbCashRefundItems (RefNum, AssessID, CommunicationID, LineID, ChargeSlip, RefundDate)
SELECT ?2, ?1, h.CommunicationID, h.LineID, CASE WHEN h.Open THEN NULL ELSE IFNULL(h.ChargeSlip, '') END,
       tsql_getdate()
    FROM vwHeldItems h
    WHERE IFNULL(?1, '') <> '' AND h.RefNum = ?2 AND h.ItemKey = ?1
      AND ((h.Open AND NOT EXISTS (SELECT 1 FROM tbCashRefundItems r
                                   WHERE r.RefNum = ?2 AND r.ChargeSlip IS NULL AND r.LineID = h.LineID
                                     AND r.CommunicationID IS h.CommunicationID))
           OR (h.Unrefunded
               AND EXISTS (SELECT 1 FROM INVENTORY.vwGoodsOut g
                           WHERE g.RefNum = ?2 AND g.ItemID = h.ItemID AND g.Out > 0
                             AND tsql_udf('billing', 'fn_GoodsLine', ?2, g.ChargeSlip, g.ItemID) = h.LineID)))
    ORDER BY h.LineID, h.CommunicationID LIMIT 1;
-- The item's request: by its assessment line, or the request of the item
-- just recorded (an item of a line paid without an assessment).
UPDATE tbCashCommunication SET Withdrawn = tsql_getdate()
    WHERE IFNULL(?1, '') <> '' AND RefNum = ?2 AND Withdrawn IS NULL
      AND (AssessID = ?1
           OR CommunicationID = (SELECT r.CommunicationID FROM tbCashRefundItems r
                                 WHERE r.RefNum = ?2 ORDER BY r.RefundItemID DESC LIMIT 1));
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL
    WHERE LineID = CAST(?1 AS INTEGER) AND ReceiptNum = ?2 AND Status = 'P';
