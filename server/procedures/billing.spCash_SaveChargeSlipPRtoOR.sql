-- The charge slips paid by a temporary receipt become the official
-- receipt's once it is posted: 1 PR number, 2 OR number, 3 user.
--
-- So do the PR's handbacks (a refund, a line adjustment made before it was
-- posted), in the posting's transaction, so that the OR is received as the
-- PR was and shows the handback where the day's reports read it.  The lines
-- the posting moved already (spCash_PostTR_Slip, when the PR's detail
-- listed them) are the OR's; a handback line the detail did not list (a
-- detail of what the PR still held) gets on the OR a line of what it gave
-- back, taken over from the line it names, and names that line, so that the
-- OR's lines are what was received and what it holds is what the PR held.
UPDATE tbCashChargeSlipMaster SET RefNum = ?2 WHERE RefNum = ?1;
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?2, x.ChargeSlip, coalesce(nullif(h.RevenueID, ''), x.RevenueID), coalesce(nullif(h.ItemID, ''), x.ItemID),
    -IFNULL(h.Amount, h.NetAmount), x.DiscountCode, 0, -IFNULL(h.DiscountAmount, 0), -h.NetAmount, ?1,
    x.PrincipalOR, x.UserID, x.Particulars, x.MSS, x.DrCr, x.GroupCode, 'H' || h.LineID, x.IDNum, x.SourceID, 0, 0, 0,
    '', x.TransDate, x.TransactionType
    FROM vwHandbackLines h JOIN tbCashChargeSlips x ON x.LineID = CAST(h.FromCharge AS INTEGER)
    WHERE h.RefNum = ?1
      AND EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND m.Status = 'P' AND m.AppliedOR = ?2)
    ORDER BY h.LineID;
UPDATE tbCashChargeSlips SET RefNum = ?2,
    FromCharge = (SELECT CAST(o.LineID AS TEXT) FROM tbCashChargeSlips o
                  WHERE o.RefNum = ?2 AND o.FromCharge = 'H' || tbCashChargeSlips.LineID)
    WHERE LineID IN (SELECT h.LineID FROM vwHandbackLines h WHERE h.RefNum = ?1)
      AND EXISTS (SELECT 1 FROM tbCashChargeSlips o WHERE o.RefNum = ?2 AND o.FromCharge = 'H' || tbCashChargeSlips.LineID);
UPDATE tbCashChargeSlips SET FromCharge = '' WHERE RefNum = ?2 AND FromCharge LIKE 'H%';
UPDATE tbCashRefunds SET RefNum = ?2
    WHERE RefNum = ?1 AND EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND m.Status = 'P' AND m.AppliedOR = ?2);
