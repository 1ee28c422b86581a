-- The doctors' fees that receipts posted, each once, with the tax withheld
-- from them: every fee of vwFeeReceiptLines, which ties each to the receipt
-- line that paid it; lines of a cancelled receipt are no fee, nor those of
-- a temporary receipt whose payments were reversed when it was applied to
-- an official receipt (the official receipt carries the fee it pays).
--   Kept         what the fee still holds, as a share of it: what its
--                receipt line still holds of its net amount after what
--                refunds, line adjustments and credit memos gave back of it
--                (vwHeldLines), or, for a fee an assessment or a package
--                carries, whether its item still stands (as vwHeldItems
--                has it: the per-item refund gives it back on its own,
--                another item's refund keeps it whole, the line adjusted or
--                given back whole takes it); 1 for a fee without such a line.
--                A fee given back whole is no fee; one given back in part
--                is the part kept, and so are its tax and net.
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
-- Kept is worked out once per fee, in a derived table that SQLite does not
-- merge into the statements above it (its DISTINCT keeps every row: FeeLine
-- is unique), so that the columns reading it (the amount, the tax, the
-- net, the filter on it) do not each copy its subqueries.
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
      SELECT DISTINCT *, ifnull(CASE WHEN CommunicationID IS NOT NULL
                            THEN CASE WHEN EXISTS (SELECT 1 FROM tbCashRefundItems r
                                                   WHERE r.RefNum = fee.RefNum
                                                     AND r.CommunicationID = fee.CommunicationID
                                                     AND r.ChargeSlip IS NOT NULL)
                                        OR EXISTS (SELECT 1 FROM vwHandbackLines a
                                                   WHERE a.RefNum = fee.RefNum AND a.TransactionType = 'ADJUSTMENT'
                                                     AND a.FromCharge = ('' || fee.LineID))
                                        OR EXISTS (SELECT 1 FROM vwHeldLines h
                                                   WHERE h.RefNum = fee.RefNum AND h.LineID = fee.LineID
                                                     AND h.HeldOpen = 0)
                                      THEN 0 ELSE 1 END
                            ELSE (SELECT CASE WHEN ifnull(h.NetAmount, 0) > 0
                                              THEN max(1 - 1.0 * h.GivenBack / h.NetAmount, 0) END
                                  FROM vwHeldLines h
                                  WHERE h.RefNum = fee.RefNum AND h.LineID = fee.LineID) END, 1)
                 AS Kept
      FROM vwFeeReceiptLines fee
      WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster r WHERE r.RefNum = fee.RefNum AND r.Status = 'C')
        AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill x WHERE x.RefNum = fee.RefNum AND x.Memo = 'REVERSAL'
                        AND fee.Part = 0)
        AND NOT EXISTS (SELECT 1 FROM tbBillOpDailyOut x WHERE x.RefNum = fee.RefNum AND x.Memo = 'REVERSAL'
                        AND fee.Part = 1)
    )
    WHERE Kept > 0
  )
);
