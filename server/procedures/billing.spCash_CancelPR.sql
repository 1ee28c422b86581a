-- Closes a temporary receipt (PR) applied to an official receipt: 1 PR number,
-- 2 user, 3 receipt number.  A PR that is not on file, or already cancelled
-- or applied, fails the call, so one PR is never applied twice.
--
-- The PR's money is the tender of the OR it is applied to and settles that
-- OR's charges only, so whatever the PR itself posted is reversed here, in
-- the OR's transaction, the way a cancelled receipt is reversed, but only
-- what the PR still holds, so that nothing a refund or an adjustment gave
-- back before is given back again: each of its lines by a reversing line of
-- what the line still holds (vwHeldLines; kept beside the original), the
-- goods of the slips that open again back to stock (vwGoodsOut), the
-- charge slips and assessment items it marked paid open again, and its
-- deposit, bill or fee payments on the patient's account by reversing
-- entries (memo "REVERSAL").  The OR's
-- own postings, made under the OR's number, are not touched.
-- A patient's PR pays only an OR of that patient: the OR's own ID number or
-- the patient of one of its lines; a walk-in's ('CASH', or none) pays any.
-- The OR's save writes its header first; an OR not on file is not judged.
SELECT raise_error(50072, 'Temporary receipt ' || p.RefNum || ' is a payment of ' || TRIM(IFNULL(p.PaymentFrom, ''))
        || ' (' || TRIM(p.IDNum) || '): it pays only a receipt of that patient. Please apply it to a payment of '
        || TRIM(IFNULL(p.PaymentFrom, '')) || '.')
    FROM tbCashORMaster p
    WHERE p.RefNum = ?1 AND UPPER(TRIM(IFNULL(p.IDNum, ''))) NOT IN ('', 'CASH')
      AND EXISTS (SELECT 1 FROM tbCashORMaster o WHERE o.RefNum = ?3)
      AND NOT EXISTS (SELECT 1 FROM tbCashORMaster o
                      WHERE o.RefNum = ?3 AND UPPER(TRIM(IFNULL(o.IDNum, ''))) = UPPER(TRIM(p.IDNum)))
      AND NOT EXISTS (SELECT 1 FROM tbCashChargeSlips c
                      WHERE c.RefNum = ?3 AND UPPER(TRIM(IFNULL(c.IDNum, ''))) = UPPER(TRIM(p.IDNum)))
    LIMIT 1;
SELECT raise_error(50002, 'Temporary receipt ' || ?1 || ' is not open.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND IFNULL(Status, '') NOT IN ('C', 'P'));
-- A doctor's fee of the PR that a refund voucher pays is paid to its doctor:
-- the PR is not applied (its fee reversed) until the voucher is recalled.
SELECT raise_error(50070, v.Refusal) FROM vwFeeVouchers v WHERE v.RefNum = ?1 LIMIT 1;
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT c.RefNum, c.ChargeSlip, c.RevenueID, c.ItemID,
    -CASE WHEN h.Held = h.NetAmount THEN IFNULL(c.Amount, 0) ELSE h.Held END, c.DiscountCode, c.DiscountPercent,
    -CASE WHEN h.Held = h.NetAmount THEN IFNULL(c.DiscountAmount, 0) ELSE 0 END, -h.Held, c.RefNum, c.PrincipalOR,
    c.UserID, c.Particulars, c.MSS, c.DrCr, c.GroupCode, '', c.IDNum, c.SourceID,
    -CASE WHEN h.Held = h.NetAmount THEN IFNULL(c.CardDiscountAmount, 0) ELSE 0 END, c.CashPrice,
    c.CardDiscountPercent, '', c.TransDate, 'REVERSAL'
    FROM vwHeldLines h JOIN tbCashChargeSlips c ON c.LineID = h.LineID
    WHERE h.RefNum = ?1 AND h.Held > 0
    ORDER BY c.LineID;
-- The goods a sale row of the PR has out stay with the buyer, out under the
-- PR that sold them, unless the charge slip or assessment they were sold on
-- opens again to be paid (below): then the row gives back all it still has
-- out (vwGoodsOut), naming the row, and the receipt that pays the slip
-- again moves them once more.  So goods move once.
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, IDNum, AccountCode, PostedBy, SaleID)
SELECT f.LocationCode, f.TransType, f.Source, f.ItemID, tsql_getdate(), f.RevenueID, f.RefNum,
    -g.Out, f.UnitCost, -g.OutAmount, ?2, f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass,
    f.ChargeSlip, f.Status, f.Discounted, -g.OutDiscount, f.IDNum, f.AccountCode, 'spCash_CancelPR', g.SaleID
    FROM INVENTORY.vwGoodsOut g JOIN INVENTORY.tbStockCard f ON f.StockCardID = g.SaleID
    WHERE g.RefNum = ?1 AND g.Out > 0
      AND (EXISTS (SELECT 1 FROM tbCashChargeSlipMaster s WHERE s.SlipNum = g.ChargeSlip AND s.RefNum = ?1
                                                              AND s.Status = 'P')
           OR EXISTS (SELECT 1 FROM tbCashAssessment a WHERE a.RefNum = g.ChargeSlip AND a.ReceiptNum = ?1
                                                          AND a.Status = 'P'))
    ORDER BY g.SaleID;
-- The departments' requests of what the PR paid are withdrawn (kept, and
-- marked), as the items open again: paying them again sends new requests.
UPDATE tbCashCommunication SET Withdrawn = tsql_getdate() WHERE RefNum = ?1 AND Withdrawn IS NULL;
UPDATE tbCashChargeSlipMaster SET Status = '', RefNum = NULL WHERE RefNum = ?1 AND Status = 'P';
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL WHERE ReceiptNum = ?1 AND Status = 'P';
INSERT INTO tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT IDNum, Payor, -IFNULL(Amount, 0), ?2, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    -IFNULL(Discount, 0), PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, 'REVERSAL', tsql_getdate()
    FROM tbBillDailyBill WHERE RefNum = ?1
    ORDER BY LineID;
INSERT INTO tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT IDNum, Payor, -IFNULL(Amount, 0), ?2, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    -IFNULL(Discount, 0), PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, 'REVERSAL', tsql_getdate()
    FROM tbBillOpDailyOut WHERE RefNum = ?1
    ORDER BY LineID;
UPDATE tbCashORMaster SET Status = 'P', AppliedOR = ?3, AppliedBy = ?2, AppliedDate = tsql_getdate()
    WHERE RefNum = ?1;
