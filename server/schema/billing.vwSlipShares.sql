-- The items of the receipts' charge-slip lines (a line naming no item of its
-- own that pays a department's slip, tbCashChargeSlipDetail), one row each.
-- Fee marks a doctor's fee: an item whose doctor the save posted a fee line
-- ("FP") of the slip for.  Weight is the item's amount, LineNet the line's
-- net amount, both in cents.  Read per receipt line.
CREATE VIEW vwSlipItems AS
SELECT l.RefNum, l.LineID, l.ChargeSlip, d.LineID AS DetailID, d.RevenueID, d.ItemID,
       round(IFNULL(d.Amount, 0) * 100) AS Weight, round(IFNULL(l.NetAmount, 0) * 100) AS LineNet,
       (EXISTS (SELECT 1 FROM tbBillOpDailyOut x
                WHERE x.RefNum = l.RefNum AND x.TransCode = 'FP' AND x.ChargeSlip = l.ChargeSlip
                  AND x.ItemID = d.ItemID AND IFNULL(x.PayorIDNum, '') <> 'CASH')
        OR EXISTS (SELECT 1 FROM tbBillDailyBill x
                   WHERE x.RefNum = l.RefNum AND x.TransCode = 'FP' AND x.ChargeSlip = l.ChargeSlip
                     AND x.ItemID = d.ItemID AND IFNULL(x.PayorIDNum, '') <> 'CASH')) AS Fee
FROM vwOwnLines l
JOIN tbCashChargeSlipDetail d ON d.SlipNum = l.ChargeSlip
WHERE IFNULL(l.ItemID, '') = '';

-- What each item of a charge-slip line (vwSlipItems) is worth of the line's
-- net amount, by the rule that shares an assessment's discounts
-- (vwReceiptShares), with what a slip keeps: a doctor's fee has no discount
-- of its own (the screen discounts no doctor's item), and the slip's other
-- items keep no discount of their own apart from the line's.  So the line's
-- discount comes off the other items first, in proportion to their
-- amounts, and the fees stay whole, as the save posts them to their
-- doctors; a discount beyond the other items takes the rest off the fees,
-- in proportion to their amounts.  Each item is worth between 0 and its
-- own amount and the items always add up to their line (where the slip's
-- items fall short of the line, the rest goes to its other items, or to the
-- last item of a slip of fees alone).  Money in cents, each share the
-- difference of two rounded running sums of its kind; a line's net below 0
-- is taken as 0.  Worth is in money; Last marks the line's last item.  Read
-- per receipt line.
CREATE VIEW vwSlipShares AS
SELECT RefNum, LineID, ChargeSlip, DetailID, RevenueID, ItemID, LastItem AS Last,
       CASE WHEN Kept <= Fees THEN
                CASE WHEN NOT Fee OR Fees = 0 THEN 0
                     ELSE round(Kept * Running * 1.0 / Fees) - round(Kept * (Running - Weight) * 1.0 / Fees) END
            WHEN Others = 0 THEN CASE WHEN Fee THEN Weight ELSE 0 END + CASE WHEN LastItem THEN Kept - Fees ELSE 0 END
            WHEN Fee THEN Weight
            ELSE round((Kept - Fees) * Running * 1.0 / Others) - round((Kept - Fees) * (Running - Weight) * 1.0 / Others)
            END / 100.0 AS Worth
FROM (
  SELECT i.*, max(i.LineNet, 0) AS Kept,
         IFNULL((SELECT sum(e.Weight) FROM vwSlipItems e
                 WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND e.Fee), 0) AS Fees,
         IFNULL((SELECT sum(e.Weight) FROM vwSlipItems e
                 WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND NOT e.Fee), 0) AS Others,
         (SELECT sum(e.Weight) FROM vwSlipItems e
          WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND e.Fee = i.Fee AND e.DetailID <= i.DetailID)
             AS Running,
         NOT EXISTS (SELECT 1 FROM vwSlipItems e
                     WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND e.DetailID > i.DetailID) AS LastItem
  FROM vwSlipItems i
) x;
