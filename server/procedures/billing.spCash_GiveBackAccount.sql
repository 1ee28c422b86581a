-- What a payment wrote outside the receipt's own lines, taken back for what a
-- handback gives back: the patients' account lines (in-patients' in
-- tbBillDailyBill, the others' in tbBillOpDailyOut, each patient of a
-- receipt of several patients' slips on his own lines) and the discharge
-- notice's paid amount and date.  Every way of giving a payment back calls
-- it inside its posting, after its own statements, for what it gave back:
-- 1 receipt number, 2 charge slip ('' for the whole receipt, once it is
-- cancelled or adjusted whole), 3 user, 4 collection date, 5 the net amount
-- the handback gave back of the slip (of the whole receipt: unused), 6 '1'
-- when the handback wrote the slip's credit-back lines itself (the refund
-- of items).
--
-- A receipt or slip given back whole: every account line under the
-- receipt's number stands at nothing afterwards, whatever was given back
-- before: each group of lines alike (patient, kind, code, slip, item) that
-- still adds up to anything gets one line of the opposite amount.  The item
-- lines a refund of items keeps under the receipt's "AS" number are its own
-- record of the items it took back, and stay.  So a slip paid again is
-- credited on the patient's account once, and a second call writes nothing.
-- A slip given back in part (a line of it adjusted, some of its items
-- returned) gets one credit-back line ("C", code "CB") of the net given back,
-- as the refund of items writes its own; the slip given back whole later
-- evens those out too.  A whole receipt's lines say "REVERSAL" as an applied
-- temporary receipt's do; a slip's "GIVEN BACK", which the doctors' fee
-- lists do not read as a fee (a fee follows its receipt line).
-- The notice of the receipt's own patient, written on the receipt's day, is
-- lowered by what was given back of that patient's lines; nothing left, it
-- says again that the patient has not paid.
WITH scope AS (
    SELECT m.IDNum,
           CASE WHEN ?2 = '' THEN (SELECT total(h.HeldOpen) FROM vwHeldLines h
                                   JOIN tbCashChargeSlips c ON c.LineID = h.LineID
                                   WHERE h.RefNum = ?1 AND IFNULL(NULLIF(c.IDNum, ''), m.IDNum) = m.IDNum)
                WHEN EXISTS (SELECT 1 FROM tbCashChargeSlips c
                             WHERE c.RefNum = ?1 AND c.ChargeSlip = ?2 AND IFNULL(NULLIF(c.IDNum, ''), m.IDNum) = m.IDNum)
                THEN round(CAST(?5 AS REAL), 2) ELSE 0 END AS Given,
           substr(m.CutOffDate, 1, 10) AS Day
    FROM tbCashORMaster m
    WHERE m.RefNum = ?1 AND (?2 <> '' OR IFNULL(m.Status, '') = 'C'))
UPDATE station.tbNurseDischargeNotice
    SET AmountPaid = CASE WHEN round(IFNULL(AmountPaid, 0) - (SELECT Given FROM scope), 2) > 0
                          THEN round(IFNULL(AmountPaid, 0) - (SELECT Given FROM scope), 2) END,
        PaidDate = CASE WHEN round(IFNULL(AmountPaid, 0) - (SELECT Given FROM scope), 2) > 0 THEN PaidDate END
    WHERE IDNum = (SELECT IDNum FROM scope) AND PaidDate IS NOT NULL
      AND substr(PaidDate, 1, 10) = (SELECT Day FROM scope) AND (SELECT Given FROM scope) > 0;
-- Whole: the receipt is given back whole, or the slip holds nothing on it.
INSERT INTO tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -g.Amount, ?3, b.LineKind, b.CheckNum, b.LineMark, b.Source, b.ReferenceNo,
    todate(?4), b.PayorIDNum, b.TransCode, b.ItemID, b.PatientType, b.RefNum, b.LineType, b.ChargeSlip,
    -g.Quantity, b.DiscountCode, -g.Discount, b.PaymentLetter, b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum,
    CASE WHEN ?2 = '' THEN 'REVERSAL' ELSE 'GIVEN BACK' END, tsql_getdate()
    FROM (SELECT max(LineID) AS LineID, round(total(Amount), 2) AS Amount, round(total(Discount), 2) AS Discount,
                 total(Quantity) AS Quantity
          FROM tbBillDailyBill
          WHERE RefNum = ?1 AND (?2 = '' OR ChargeSlip = ?2)
          GROUP BY RefNum, IDNum, LineKind, TransCode, IFNULL(ChargeSlip, ''), IFNULL(ItemID, ''),
                   IFNULL(PayorIDNum, ''), IFNULL(LineMark, '')
          HAVING round(total(Amount), 2) <> 0 OR round(total(Discount), 2) <> 0) g
    JOIN tbBillDailyBill b ON b.LineID = g.LineID
    WHERE CASE WHEN ?2 = '' THEN EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND m.Status = 'C')
               ELSE tsql_udf('billing', 'fn_SlipLeft', ?1, ?2) = 0 END
    ORDER BY g.LineID;
INSERT INTO tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -g.Amount, ?3, b.LineKind, b.CheckNum, b.LineMark, b.Source, b.ReferenceNo,
    todate(?4), b.PayorIDNum, b.TransCode, b.ItemID, b.PatientType, b.RefNum, b.LineType, b.ChargeSlip,
    -g.Quantity, b.DiscountCode, -g.Discount, b.PaymentLetter, b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum,
    CASE WHEN ?2 = '' THEN 'REVERSAL' ELSE 'GIVEN BACK' END, tsql_getdate()
    FROM (SELECT max(LineID) AS LineID, round(total(Amount), 2) AS Amount, round(total(Discount), 2) AS Discount,
                 total(Quantity) AS Quantity
          FROM tbBillOpDailyOut
          WHERE RefNum = ?1 AND (?2 = '' OR ChargeSlip = ?2)
          GROUP BY RefNum, IDNum, LineKind, TransCode, IFNULL(ChargeSlip, ''), IFNULL(ItemID, ''),
                   IFNULL(PayorIDNum, ''), IFNULL(LineMark, '')
          HAVING round(total(Amount), 2) <> 0 OR round(total(Discount), 2) <> 0) g
    JOIN tbBillOpDailyOut b ON b.LineID = g.LineID
    WHERE CASE WHEN ?2 = '' THEN EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND m.Status = 'C')
               ELSE tsql_udf('billing', 'fn_SlipLeft', ?1, ?2) = 0 END
    ORDER BY g.LineID;
-- In part: the slip's credit-back line, on the account its payment line is
-- on, when the slip still holds something on the receipt.
INSERT INTO tbBillDailyBill (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -round(CAST(?5 AS REAL), 2), ?3, 'C', b.CheckNum, b.LineMark, b.Source, b.ReferenceNo,
    todate(?4), b.PayorIDNum, 'CB', '', b.PatientType, ?1, b.LineType, ?2, 0, b.DiscountCode, 0, b.PaymentLetter,
    b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum, 'GIVEN BACK', tsql_getdate()
    FROM tbBillDailyBill b
    WHERE b.LineID = (SELECT max(x.LineID) FROM tbBillDailyBill x
                      WHERE x.RefNum = ?1 AND x.ChargeSlip = ?2 AND IFNULL(x.Amount, 0) > 0)
      AND ?2 <> '' AND IFNULL(?6, '') <> '1' AND round(CAST(?5 AS REAL), 2) > 0 AND tsql_udf('billing', 'fn_SlipLeft', ?1, ?2) = 1;
INSERT INTO tbBillOpDailyOut (IDNum, Payor, Amount, UserID, LineKind, CheckNum, LineMark, Source, ReferenceNo,
    TransDate, PayorIDNum, TransCode, ItemID, PatientType, RefNum, LineType, ChargeSlip, Quantity, DiscountCode,
    Discount, PaymentLetter, FirstMark, SecondMark, WTaxYN, AccountNum, Memo, PostedAt)
SELECT b.IDNum, b.Payor, -round(CAST(?5 AS REAL), 2), ?3, 'C', b.CheckNum, b.LineMark, b.Source, b.ReferenceNo,
    todate(?4), b.PayorIDNum, 'CB', '', b.PatientType, ?1, b.LineType, ?2, 0, b.DiscountCode, 0, b.PaymentLetter,
    b.FirstMark, b.SecondMark, b.WTaxYN, b.AccountNum, 'GIVEN BACK', tsql_getdate()
    FROM tbBillOpDailyOut b
    WHERE b.LineID = (SELECT max(x.LineID) FROM tbBillOpDailyOut x
                      WHERE x.RefNum = ?1 AND x.ChargeSlip = ?2 AND IFNULL(x.Amount, 0) > 0)
      AND ?2 <> '' AND IFNULL(?6, '') <> '1' AND round(CAST(?5 AS REAL), 2) > 0 AND tsql_udf('billing', 'fn_SlipLeft', ?1, ?2) = 1
      AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill x
                      WHERE x.RefNum = ?1 AND x.ChargeSlip = ?2 AND IFNULL(x.Amount, 0) > 0);
