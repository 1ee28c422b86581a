-- The doctors' fees that receipts posted, each once, with the tax withheld
-- from them: the fee line ("FP") on the account (the cash side of a fee paid
-- with a discount, payor ID "CASH", is the same fee and is left out, and so
-- is a refund's own fee line, which is paid in cash); lines of a cancelled
-- receipt are no fee, nor those of a temporary receipt whose payments were
-- reversed when it was applied to an official receipt (the official receipt
-- carries the fee it pays).
--   Kept         what the fee still holds, as a share of it: the receipt's
--                lines of the doctor (the line the fee was paid on) less what
--                refunds, line adjustments and credit memos gave back of them
--                (vwHeldLines); 1 for a fee without such a line.  A fee given
--                back whole is no fee; one given back in part is the part
--                kept, and so are its tax and net.
--   Gross        the fee before the tax: a company's payment posts the fee
--                net of the tax it withholds and the tax as a line of its own
--                (mark "WT") just before it; a patient's payment posts the
--                whole fee and marks it ("Y") with the rate to withhold.
--                The bank window's exclusion writes "1" (excluded) or "0"
--                into the same column: a flag, never a rate, so neither
--                withholds anything.
--   Withholding  the company's tax line, else the fee times the marked rate.
--   Net          what the doctor is owed after the tax.
--   Amount       the fee line's own amount (for a company, net of its tax).
-- The one definition of a doctor's fee: the pending list and the voucher
-- numbering (a fee no voucher refunds yet), the doctors' reports and the
-- bank reports all read it, so they never disagree on which fees there are.
-- FeeLine names the line as the vouchers keep it.
CREATE INDEX ixtbBillDailyBillFee ON tbBillDailyBill (TransCode, TransDate);
CREATE INDEX ixtbBillOpDailyOutFee ON tbBillOpDailyOut (TransCode, TransDate);
CREATE VIEW vwDoctorFeeLines AS
SELECT FeeLine, Part, Seq, RefNum, UserID, TransDate, IDNum, Payor, ItemID, Amount,
       Amount + Withheld AS Gross, Withheld + Marked AS Withholding, Amount - Marked AS Net
FROM (
  SELECT *, CASE WHEN Withheld = 0 AND FirstMark = 'Y' AND CAST(ifnull(WTaxYN, '') AS REAL) > 1
                 THEN round(Amount * CAST(WTaxYN AS REAL) / 100, 2) ELSE 0 END AS Marked
  FROM (
    SELECT FeeLine, Part, Seq, RefNum, UserID, TransDate, IDNum, Payor, ItemID, FirstMark, WTaxYN,
           CASE WHEN Kept >= 1 THEN Amount ELSE round(Amount * Kept, 2) END AS Amount,
           CASE WHEN Kept >= 1 THEN Withheld ELSE round(Withheld * Kept, 2) END AS Withheld
    FROM (
      SELECT *, ifnull((SELECT CASE WHEN sum(ifnull(h.NetAmount, 0)) > 0
                                    THEN max(1 - 1.0 * sum(h.GivenBack) / sum(ifnull(h.NetAmount, 0)), 0) END
                        FROM vwHeldLines h
                        WHERE h.RefNum = fee.RefNum AND h.ItemID = fee.ItemID AND ifnull(fee.ItemID, '') <> ''), 1)
                 AS Kept
      FROM (
        SELECT 'I' || f.LineID AS FeeLine, 0 AS Part, f.LineID AS Seq, f.RefNum, f.UserID, f.TransDate, f.IDNum,
               f.Payor, f.ItemID, f.Amount,
               ifnull((SELECT w.Amount FROM tbBillDailyBill w
                       WHERE w.RefNum = f.RefNum AND w.LineMark = 'WT' AND w.ItemID = f.ItemID AND w.LineID < f.LineID
                         AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill x WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP'
                                         AND x.LineID > w.LineID AND x.LineID < f.LineID)
                       ORDER BY w.LineID DESC LIMIT 1), 0) AS Withheld,
               f.FirstMark, f.WTaxYN
        FROM tbBillDailyBill f
        WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH'
          AND NOT EXISTS (SELECT 1 FROM tbCashORMaster r WHERE r.RefNum = f.RefNum AND r.Status = 'C')
          AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill x WHERE x.RefNum = f.RefNum AND x.Memo = 'REVERSAL')
        UNION ALL
        SELECT 'O' || f.LineID, 1, f.LineID, f.RefNum, f.UserID, f.TransDate, f.IDNum, f.Payor, f.ItemID, f.Amount,
               ifnull((SELECT w.Amount FROM tbBillOpDailyOut w
                       WHERE w.RefNum = f.RefNum AND w.LineMark = 'WT' AND w.ItemID = f.ItemID AND w.LineID < f.LineID
                         AND NOT EXISTS (SELECT 1 FROM tbBillOpDailyOut x WHERE x.RefNum = f.RefNum AND x.TransCode = 'FP'
                                         AND x.LineID > w.LineID AND x.LineID < f.LineID)
                       ORDER BY w.LineID DESC LIMIT 1), 0),
               f.FirstMark, f.WTaxYN
        FROM tbBillOpDailyOut f
        WHERE f.TransCode = 'FP' AND ifnull(f.PayorIDNum, '') <> 'CASH'
          AND NOT EXISTS (SELECT 1 FROM tbCashORMaster r WHERE r.RefNum = f.RefNum AND r.Status = 'C')
          AND NOT EXISTS (SELECT 1 FROM tbBillOpDailyOut x WHERE x.RefNum = f.RefNum AND x.Memo = 'REVERSAL')
      ) fee
    )
    WHERE Kept > 0
  )
);
