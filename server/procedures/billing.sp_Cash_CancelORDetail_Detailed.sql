-- Adjusts one line of a receipt: an adjustment line of the amount given (the
-- line's amount negated) under the receipt, the receipt's amount lowered by
-- it (its tenders stay what was received), the handback kept as a row of its
-- own on the collection date it was made (value 12), and the assessment item
-- the line paid open again.
-- Values: 1 revenue code, 2 receipt number, 3 ID number, 4 hospital number,
-- 5 amount, 6 user,
-- 7 DR/CR, 8 transaction type, 9 (empty), 10 room, 11 discount type,
-- 12 collection date, 13 item, 14 doctor, 15 (empty), 16 group, 17 (empty),
-- 18 quantity, 19 charge slip, 20 the line (CashIDNum), 21 tax withheld,
-- 22 PF taken, 23 VAT.  A line not of the receipt, or adjusted already, is
-- refused, so that no line is adjusted twice, and so is an amount beyond
-- what the line still holds after its refunds and credit memos
-- (vwHeldLines), or a line of a temporary receipt applied to an official
-- receipt.  The exams and goods the line paid and still held are open
-- again: an assessment's or package's line opens its items; its goods
-- still out come back to the stock card.
SELECT raise_error(50020, 'Receipt ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
SELECT raise_error(50021, ?2 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2 AND Status IN ('C', 'P'));
SELECT raise_error(50022, 'Line ' || ?20 || ' of ' || ?2 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM vwOwnLines WHERE LineID = CAST(?20 AS INTEGER) AND RefNum = ?2);
SELECT raise_error(50023, trim(IFNULL(c.ItemID, '') || ' ' || IFNULL(c.Particulars, '')) || ' of ' || ?2
                          || ' is already adjusted.')
    FROM tbCashChargeSlips c
    WHERE c.LineID = CAST(?20 AS INTEGER)
      AND EXISTS (SELECT 1 FROM tbCashChargeSlips WHERE RefNum = ?2 AND TransactionType = 'ADJUSTMENT'
                      AND FromCharge = ?20);
-- A doctor's fee a refund voucher pays is paid to its doctor: the line
-- that paid it (a typed fee, or the slip, assessment or package that
-- carried it) is not given back to the payor until the voucher is recalled.
SELECT raise_error(50070, v.Refusal)
    FROM vwFeeVouchers v
    WHERE v.RefNum = ?2 AND v.LineID = CAST(?20 AS INTEGER)
    LIMIT 1;
-- The refusals name the line as the window lists it: its code and
-- description.
SELECT raise_error(50024, tsql_udf('billing', 'fn_LeftToGiveBack', h.Held,
                                    trim(IFNULL(c.ItemID, '') || ' ' || IFNULL(c.Particulars, '')) || ' of ' || ?2))
    FROM vwHeldLines h JOIN tbCashChargeSlips c ON c.LineID = h.LineID
    WHERE h.RefNum = ?2 AND h.LineID = CAST(?20 AS INTEGER) AND round(-CAST(?5 AS REAL), 2) > h.Held;
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?2, ?19, ?1, ?13, CAST(?5 AS REAL), ?11, 0, 0, CAST(?5 AS REAL), c.RefNo, c.PrincipalOR, ?6, c.Particulars,
    c.MSS, NULLIF(?7, ''), ?16, ?20, ?3, c.SourceID, 0, 0, 0, '', todate(NULLIF(?12, '')), 'ADJUSTMENT'
    FROM tbCashChargeSlips c WHERE c.LineID = CAST(?20 AS INTEGER);
-- The goods the line paid come back to the stock card with it, as a refund
-- of the line's items would bring them: every sale row of the receipt that
-- belongs to the line (fn_GoodsLine: the item it names on its slip, or the
-- stock items of its slip that no line of their own names), all it still
-- has out (vwGoodsOut), at the value the sale took, under the receipt
-- number and naming the row, so that a later reversal of the receipt finds
-- them back already and another slip's goods of the same item stay out.
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, PostedBy, SaleID)
SELECT f.LocationCode, f.TransType, f.Source, g.ItemID, tsql_getdate(), f.RevenueID, ?2, -g.Out, f.UnitCost,
    -g.OutAmount, ?6, f.DiscountCode, f.DrCr, f.LocationID, f.PatientClass, f.ChargeSlip, f.Status, f.Discounted, 0,
    'sp_Cash_CancelORDetail_Detailed', g.SaleID
FROM INVENTORY.vwGoodsOut g JOIN INVENTORY.tbStockCard f ON f.StockCardID = g.SaleID
WHERE g.RefNum = ?2 AND g.Out > 0
  AND tsql_udf('billing', 'fn_GoodsLine', ?2, g.ChargeSlip, g.ItemID) = CAST(?20 AS INTEGER)
ORDER BY g.SaleID;
UPDATE tbCashORMaster SET Amount = IFNULL(Amount, 0) + CAST(?5 AS REAL) WHERE RefNum = ?2;
-- The handback: made by the user who adjusts, on the collection date given,
-- in the shift of that user's terminal (the receipt's own when the user has
-- none), for the adjustment line just written.
INSERT INTO tbCashRefunds (RefNum, Amount, UserID, RefundDate, Kind, CutOffDate, Shift, LineID)
SELECT ?2, -CAST(?5 AS REAL), ?6, tsql_getdate(), 'A', COALESCE(todate(NULLIF(?12, '')), todate(substr(tsql_getdate(), 1, 10))),
       COALESCE((SELECT NULLIF(t.Shift, '') FROM tbCashReceiptTerminal t WHERE t.TerminalID = ?6), m.Shift),
       (SELECT max(LineID) FROM tbCashChargeSlips WHERE RefNum = ?2 AND TransactionType = 'ADJUSTMENT' AND FromCharge = ?20)
    FROM tbCashORMaster m WHERE m.RefNum = ?2;
UPDATE tbCashChargeSlips SET HandbackID = (SELECT max(RefundID) FROM tbCashRefunds WHERE RefNum = ?2)
    WHERE RefNum = ?2 AND TransactionType = 'ADJUSTMENT' AND HandbackID IS NULL;
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL
    WHERE ReceiptNum = ?2 AND Status = 'P'
      AND ((IFNULL(?13, '') <> '' AND ItemID = ?13)
           OR LineID IN (SELECT CAST(s.AssessID AS INTEGER) FROM vwReceiptShares s
                         WHERE s.RefNum = ?2 AND s.LineID = CAST(?20 AS INTEGER)));
-- The line's slip, given back whole by now, is open again to be paid
-- (fn_SlipLeft): the slip the line was paid for, whatever the window sent.
UPDATE tbCashChargeSlipMaster SET Status = '', RefNum = NULL
    WHERE SlipNum = (SELECT ChargeSlip FROM tbCashChargeSlips WHERE LineID = CAST(?20 AS INTEGER))
      AND RefNum = ?2 AND Status = 'P'
      AND tsql_udf('billing', 'fn_SlipLeft', ?2, SlipNum) = 0;
