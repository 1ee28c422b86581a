-- Every doctor's fee a receipt posted, with the receipt line that paid it:
-- the one home of that tie, read by the fees' list (vwDoctorFeeLines: the
-- pending list, the voucher numbering, the doctors' and bank reports) and
-- by the vouchers' refusals (vwFeeVouchers).  A fee is tied to its line,
-- never to its doctor alone: giving that line back gives the fee back, and
-- while a voucher pays the fee the line is not given back.
--   a fee line ("FP") of a slip (a charge slip, a manual receipt's slip),
--     which keeps the slip's number: the receipt's line of that slip, which
--     names no item of its own;
--   a fee line typed as a line of its own: the receipt's line of the fee,
--     which names the doctor as its item; the n-th fee line of a doctor on a
--     receipt is paid by the receipt's n-th line of that doctor (two fees of
--     one doctor typed on one receipt are two lines, each given back on its
--     own);
--   a fee an assessment or a package carries, its item of group "F"
--     posted under its department code (kind "P", payor ID "CASH", the
--     assessment's number kept): the receipt's line of the assessment or
--     package, and the item itself (CommunicationID), which the per-item
--     refund gives back on its own.  It is owed to its doctor as a typed
--     fee is, at what was paid for it: its item's worth of the line
--     (vwReceiptShares), after every discount of the line, a total discount
--     typed on the receipt included, the very amount the per-item refund
--     offers and gives back for it.  The fee line's own net (Discount)
--     keeps the item's price less its own discount, which the line's
--     discount may have changed; it stands only where the item is not
--     found.
--   a fee line of a charge slip is posted whole to its doctor's account, as
--     the slip's save posts it (the slip's discount is a line of its own),
--     but it is owed to its doctor at its item's worth of the slip's line
--     (vwSlipShares, the rule an assessment's items follow): whole while
--     the slip's discount stays within its other items, less where the
--     discount goes beyond them; a company's fee and the tax withheld from
--     it are then cut alike.
-- The cash side of a typed fee paid with a discount (an "FP" line of payor
-- ID "CASH") is the same fee and is left out, and so is a refund's own fee
-- line, which is paid in cash, and the lines that take a slip's fee off the
-- patient's account when the slip is given back (memo "GIVEN BACK"): the fee
-- follows its receipt line.  LineID is Null for a fee whose line is not
-- on the receipt.  Read per receipt, with the receipt number written on
-- this view's side, or by the fees' days.
--   Withheld  a company's tax line posted just before its fee (mark "WT"):
--             the last one by its LineID, found by max() rather than by a
--             sort for each fee line.
-- Each fee's slip worth and its withheld tax are worked out once per fee,
-- in a derived table of its own that SQLite does not merge into the
-- statements above it (its DISTINCT, which keeps every row: FeeLine is
-- unique); merged, every column reading them would be copied with their
-- subqueries into each expression that reads that column, and the fees'
-- readers prepared many times the code (a new connection's first call
-- paid it).  A reader's condition on the fee's own columns (its receipt,
-- its days) still reaches the tables' indexes.
CREATE INDEX ixtbBillDailyBillCarriedFee ON tbBillDailyBill (TransDate)
    WHERE LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';
CREATE INDEX ixtbBillOpDailyOutCarriedFee ON tbBillOpDailyOut (TransDate)
    WHERE LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';
CREATE VIEW vwFeeReceiptLines AS
SELECT FeeLine, Part, Seq, RefNum, UserID, TransDate, IDNum, Payor, ItemID, ChargeSlip,
       CASE WHEN Carried THEN coalesce((SELECT s.NetAmount FROM vwReceiptShares s
                                        WHERE s.RefNum = owed.RefNum AND s.CommunicationID = owed.CommunicationID),
                                       Amount)
            WHEN Cut THEN round(Amount * SlipWorth / (Amount + Withheld), 2)
            ELSE Amount END AS Amount,
       CASE WHEN Cut THEN SlipWorth - round(Amount * SlipWorth / (Amount + Withheld), 2) ELSE Withheld END
           AS Withheld,
       FirstMark, WTaxYN, Carried, LineID, CommunicationID
FROM (
SELECT *, IFNULL(SlipWorth < Amount + Withheld AND Amount > 0, 0) AS Cut
FROM (
SELECT DISTINCT tied.*,
       CASE WHEN NOT Carried AND IFNULL(ChargeSlip, '') <> '' AND LineID IS NOT NULL THEN
           (SELECT sum(s.Worth) FROM vwSlipShares s
            WHERE s.RefNum = tied.RefNum AND s.LineID = tied.LineID AND s.ItemID = tied.ItemID) END AS SlipWorth
FROM (
SELECT FeeLine, Part, Seq, RefNum, UserID, TransDate, IDNum, Payor, ItemID, ChargeSlip, Amount, Withheld, FirstMark,
       WTaxYN, Carried,
       coalesce((SELECT min(l.LineID) FROM vwOwnLines l
                 WHERE l.RefNum = fee.RefNum AND l.ChargeSlip = fee.ChargeSlip AND IFNULL(l.ItemID, '') = ''
                   AND IFNULL(fee.ChargeSlip, '') <> ''),
                (SELECT l.LineID FROM vwOwnLines l
                 WHERE l.RefNum = fee.RefNum AND l.ItemID = fee.ItemID AND IFNULL(fee.ItemID, '') <> ''
                   AND NOT fee.Carried
                   AND (SELECT count(*) FROM vwOwnLines e
                        WHERE e.RefNum = l.RefNum AND e.ItemID = l.ItemID AND e.LineID < l.LineID) = fee.Nth),
                (SELECT min(l.LineID) FROM vwOwnLines l
                 WHERE l.RefNum = fee.RefNum AND l.ItemID = fee.ItemID AND IFNULL(fee.ItemID, '') <> ''
                   AND NOT fee.Carried)) AS LineID,
       CASE WHEN Carried THEN
           (SELECT min(c.CommunicationID) FROM tbCashCommunication c
            JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = fee.ChargeSlip
            WHERE c.RefNum = fee.RefNum AND c.ItemID = fee.ItemID) END AS CommunicationID
FROM (
  SELECT 'I' || f.LineID AS FeeLine, 0 AS Part, f.LineID AS Seq, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor,
         f.ItemID, f.ChargeSlip, f.Amount,
         ifnull((SELECT t.Amount FROM tbBillDailyBill t
                 WHERE t.LineID = (SELECT max(w.LineID) FROM tbBillDailyBill w
                                   WHERE w.RefNum = f.RefNum AND w.LineMark = 'WT' AND w.ItemID = f.ItemID
                                     AND w.LineID < f.LineID
                                     AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill x
                                                     WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP'
                                                       AND x.LineID > w.LineID AND x.LineID < f.LineID))), 0)
             AS Withheld,
         f.FirstMark, f.WTaxYN, 0 AS Carried,
         (SELECT count(*) FROM tbBillDailyBill x
          WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP' AND ifnull(x.PayorIDNum, '') <> 'CASH'
            AND x.ItemID = f.ItemID AND ifnull(x.ChargeSlip, '') = ifnull(f.ChargeSlip, '')
            AND (ifnull(x.Memo, '') = 'REVERSAL') = (ifnull(f.Memo, '') = 'REVERSAL') AND x.LineID < f.LineID) AS Nth
  FROM tbBillDailyBill f
  WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH' AND ifnull(f.Memo, '') <> 'GIVEN BACK'
  UNION ALL
  SELECT 'I' || f.LineID, 0, f.LineID, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor, f.ItemID, f.ChargeSlip,
         coalesce(f.Discount, f.Amount), 0, f.FirstMark, f.WTaxYN, 1, 0
  FROM tbBillDailyBill f
  WHERE f.LineKind = 'P' AND f.PayorIDNum = 'CASH' AND f.TransCode <> 'FP' AND ifnull(f.Memo, '') <> 'GIVEN BACK'
    AND EXISTS (SELECT 1 FROM tbCashCommunication c
                JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = f.ChargeSlip
                WHERE c.RefNum = f.RefNum AND c.ItemID = f.ItemID)
  UNION ALL
  SELECT 'O' || f.LineID, 1, f.LineID, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor, f.ItemID, f.ChargeSlip,
         f.Amount,
         ifnull((SELECT t.Amount FROM tbBillOpDailyOut t
                 WHERE t.LineID = (SELECT max(w.LineID) FROM tbBillOpDailyOut w
                                   WHERE w.RefNum = f.RefNum AND w.LineMark = 'WT' AND w.ItemID = f.ItemID
                                     AND w.LineID < f.LineID
                                     AND NOT EXISTS (SELECT 1 FROM tbBillOpDailyOut x
                                                     WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP'
                                                       AND x.LineID > w.LineID AND x.LineID < f.LineID))), 0),
         f.FirstMark, f.WTaxYN, 0,
         (SELECT count(*) FROM tbBillOpDailyOut x
          WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP' AND ifnull(x.PayorIDNum, '') <> 'CASH'
            AND x.ItemID = f.ItemID AND ifnull(x.ChargeSlip, '') = ifnull(f.ChargeSlip, '')
            AND (ifnull(x.Memo, '') = 'REVERSAL') = (ifnull(f.Memo, '') = 'REVERSAL') AND x.LineID < f.LineID)
  FROM tbBillOpDailyOut f
  WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH' AND ifnull(f.Memo, '') <> 'GIVEN BACK'
  UNION ALL
  SELECT 'O' || f.LineID, 1, f.LineID, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor, f.ItemID, f.ChargeSlip,
         coalesce(f.Discount, f.Amount), 0, f.FirstMark, f.WTaxYN, 1, 0
  FROM tbBillOpDailyOut f
  WHERE f.LineKind = 'P' AND f.PayorIDNum = 'CASH' AND f.TransCode <> 'FP' AND ifnull(f.Memo, '') <> 'GIVEN BACK'
    AND EXISTS (SELECT 1 FROM tbCashCommunication c
                JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = f.ChargeSlip
                WHERE c.RefNum = f.RefNum AND c.ItemID = f.ItemID)
) fee) tied) worth) owed;
