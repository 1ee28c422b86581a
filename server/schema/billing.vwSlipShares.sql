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
-- net amount, as the receipt's save books it: a doctor's fee at its whole
-- amount, which is what the save posts to its doctor, the slip's discount
-- taken from its other items; the other items share the rest of the line in
-- proportion to their amounts, in cents, the remainder on the last of them
-- (on the last item when the slip holds fees alone), so that the items
-- always add up to their line.  Worth is in money; Last marks the line's
-- last item.  Read per receipt line.
CREATE VIEW vwSlipShares AS
SELECT RefNum, LineID, ChargeSlip, DetailID, RevenueID, ItemID, LastItem AS Last,
       CASE WHEN Fee THEN Weight + CASE WHEN Others IS NULL AND LastItem THEN Rest ELSE 0 END
            WHEN NOT LastOther THEN CASE WHEN Others = 0 THEN 0 ELSE round(Rest * Weight * 1.0 / Others) END
            ELSE Rest - IFNULL((SELECT sum(CASE WHEN x.Others = 0 THEN 0
                                                ELSE round(x.Rest * e.Weight * 1.0 / x.Others) END)
                                FROM vwSlipItems e
                                WHERE e.RefNum = x.RefNum AND e.LineID = x.LineID AND NOT e.Fee
                                  AND e.DetailID < x.DetailID), 0)
            END / 100.0 AS Worth
FROM (
  SELECT i.*,
         i.LineNet - IFNULL((SELECT sum(e.Weight) FROM vwSlipItems e
                             WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND e.Fee), 0) AS Rest,
         (SELECT sum(e.Weight) FROM vwSlipItems e
          WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND NOT e.Fee) AS Others,
         NOT EXISTS (SELECT 1 FROM vwSlipItems e
                     WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND NOT e.Fee AND e.DetailID > i.DetailID)
             AS LastOther,
         NOT EXISTS (SELECT 1 FROM vwSlipItems e
                     WHERE e.RefNum = i.RefNum AND e.LineID = i.LineID AND e.DetailID > i.DetailID) AS LastItem
  FROM vwSlipItems i
) x;
