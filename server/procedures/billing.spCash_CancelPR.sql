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
-- 4, when sent, is what the PR held when the payment's TR list took it
-- (fn_Held); a PR holding anything else by now was given back since.
--
-- A PR that stands no more is refused in words that say what became of it:
-- applied to another receipt, cancelled or adjusted whole, given back (a
-- refund, a line adjustment) since it was listed.
SELECT raise_error(50002, 'Temporary receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
SELECT raise_error(50073, 'Temporary receipt ' || p.RefNum
        || CASE WHEN p.Status = 'P'
                THEN ' was applied to receipt ' || IFNULL(p.AppliedOR, '') || IFNULL(' by ' || p.AppliedBy, '')
                     || ' since it was listed: it pays nothing more.'
                WHEN IFNULL(p.CancelKind, '') = 'A'
                THEN ' was adjusted whole' || IFNULL(' by ' || p.CancelledBy, '')
                     || ' since it was listed: it holds nothing to pay with.'
                ELSE ' was cancelled' || IFNULL(' by ' || p.CancelledBy, '')
                     || ' since it was listed: it holds nothing to pay with.' END)
    FROM tbCashORMaster p
    WHERE p.RefNum = ?1 AND IFNULL(p.Status, '') IN ('C', 'P');
WITH now AS (SELECT tsql_udf('billing', 'fn_Held', ?1) AS Held)
SELECT raise_error(50074, 'Temporary receipt ' || ?1 || ' was given back since it was listed (a refund or an '
        || 'adjustment): it holds ' || substr(Held || ' ', 1, instr(Held || ' ', ' ') - 1) || ' of the '
        || substr(?4 || ' ', 1, instr(?4 || ' ', ' ') - 1) || ' listed, and pays nothing of this receipt.')
    FROM now
    WHERE IFNULL(?4, '') <> '' AND Held <> ?4;
-- A doctor's fee of the PR that a refund voucher pays is paid to its doctor:
-- the PR is not applied (its fee reversed) until the voucher is recalled.
SELECT raise_error(50070, v.Refusal) FROM vwFeeVouchers v WHERE v.RefNum = ?1 LIMIT 1;
-- Whom a PR pays for: its own patient; for a walk-in's (ID 'CASH', or none)
-- the patient of its own lines, or none (a walk-in's own charges).  A line
-- of the OR is its slip's patient's, else the OR's own patient's, else a
-- walk-in's.  A PR pays only the lines of whom it pays for: it must find
-- some on the OR, and what it cannot pay of the rest (the OR's other
-- patients' lines, and its patient's beyond its money) the OR's other
-- tender pays: the check, the card and the cash tendered over the PR.  The
-- PR is closed whole, so the cash tendered holds it.  The OR's save writes
-- its header and lines first; an OR not on file is not judged.
SELECT raise_error(50075, 'Temporary receipt ' || p.RefNum || ' holds ' || printf('%.2f', p.Tender)
        || ', more than the ' || printf('%.2f', IFNULL(o.CashTendered, 0))
        || ' tendered: it is closed whole, so the cash tendered must hold it.')
    FROM (SELECT RefNum, IFNULL(Amount, 0) - (SELECT total(c.Amount) FROM tbCashCreditMemo c
                                              WHERE c.RefNum = m.RefNum AND IFNULL(c.Status, '') <> 'C') AS Tender
          FROM tbCashORMaster m WHERE m.RefNum = ?1) p, tbCashORMaster o
    WHERE o.RefNum = ?3 AND round(IFNULL(o.CashTendered, 0) - p.Tender, 2) < 0;
WITH pr AS (
    SELECT p.RefNum, TRIM(IFNULL(p.PaymentFrom, '')) AS Payor,
           IFNULL(p.Amount, 0) - (SELECT total(c.Amount) FROM tbCashCreditMemo c
                                  WHERE c.RefNum = p.RefNum AND IFNULL(c.Status, '') <> 'C') AS Tender,
           CASE WHEN UPPER(TRIM(IFNULL(p.IDNum, ''))) NOT IN ('', 'CASH') THEN UPPER(TRIM(p.IDNum))
                ELSE IFNULL((SELECT UPPER(TRIM(min(l.IDNum))) FROM tbCashChargeSlips l
                             WHERE l.RefNum = p.RefNum AND UPPER(TRIM(IFNULL(l.IDNum, ''))) NOT IN ('', 'CASH')),
                            '') END AS Patient
    FROM tbCashORMaster p WHERE p.RefNum = ?1),
o AS (
    SELECT RefNum, IFNULL(CheckAmount, 0) + IFNULL(CardAmount, 0) AS Other, IFNULL(CashTendered, 0) AS Tendered,
           CASE WHEN UPPER(TRIM(IFNULL(IDNum, ''))) NOT IN ('', 'CASH') THEN UPPER(TRIM(IDNum)) ELSE '' END AS Patient
    FROM tbCashORMaster WHERE RefNum = ?3),
lines AS (
    SELECT CASE WHEN UPPER(TRIM(IFNULL(l.IDNum, ''))) NOT IN ('', 'CASH') THEN UPPER(TRIM(l.IDNum))
                ELSE o.Patient END AS Patient,
           round(IFNULL(l.NetAmount, 0), 2) AS Net,
           IFNULL(NULLIF(TRIM(IFNULL(l.ChargeSlip, '')), ''), TRIM(IFNULL(l.Particulars, ''))) AS Line
    FROM tbCashChargeSlips l, o WHERE l.RefNum = ?3 ORDER BY l.LineID),
judged AS (
    SELECT pr.*, o.Other, o.Tendered,
           (SELECT total(Net) FROM lines) AS Due,
           (SELECT count(*) FROM lines WHERE lines.Patient = pr.Patient) AS Own,
           (SELECT total(Net) FROM lines WHERE lines.Patient = pr.Patient) AS OwnDue,
           (SELECT group_concat(Line || ' (' || printf('%.2f', Net) || ')', ', ') FROM lines
            WHERE lines.Patient <> pr.Patient) AS Others,
           CASE WHEN pr.Patient = '' THEN 'walk-in' ELSE pr.Patient END AS Whom
    FROM pr, o)
SELECT raise_error(50072,
        CASE WHEN Own = 0
             THEN 'Temporary receipt ' || RefNum || ' is a payment of ' || Payor || ' (' || Whom
                  || CASE WHEN Patient = '' THEN '): it pays only that walk-in''s own charges'
                          ELSE '): it pays only a receipt of that patient' END
                  || '. Please apply it to a payment of ' || Payor || '.'
             ELSE 'Temporary receipt ' || RefNum || ' is a payment of ' || Payor || ' (' || Whom
                  || '): it pays only that patient''s lines on this receipt (' || printf('%.2f', OwnDue)
                  || '), not ' || IFNULL(Others, 'the rest of them') || '. Please pay those by check, card or cash '
                  || 'tendered over the temporary receipts.' END)
    FROM judged
    WHERE Own = 0 OR round(Other + (Tendered - Tender) + min(Tender, max(OwnDue, 0)) - Due, 2) < 0
    LIMIT 1;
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
