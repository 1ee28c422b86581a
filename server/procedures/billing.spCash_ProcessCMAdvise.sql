-- One line of a credit memo: an item coming back from a posted official
-- receipt.  Values in order: 1 revenue code, 2 memo number, 3 patient ID,
-- 4 hospital number, 5 net amount, 6 user, 7 debit/credit, 8 transaction
-- type, 9 AR code, 10 room, 11 discount revenue, 12 report date, 13 patient
-- type, 14 item, 15 doctor, 16 charge slip, 17 tax, 18 PF taken, 19 VAT,
-- 20 account, 21 cash ID, 22 spare, 23 quantity returned, 24 collection
-- date, 25 shift of the program, 26 official receipt, 27 cashier on duty,
-- 28 shift of the memo.  The line is what the memo's printout lists and
-- what lowers the quantity still returnable on the receipt's line.  The
-- memo is dated by the collection date it is processed on; the report date
-- is the returned receipt's and stays on the line as the receipt's date, a
-- day without its time of day, as every memo line holds it.
--
-- The item must be a posted line of the receipt (its charge slip and item
-- code): an item code typed into the memo's grid that names no such line is
-- refused, and nothing of the memo is stored.
--
-- A credit advice announces items to come back from a receipt line; the
-- memo line settles the advice line that names its receipt line (the one
-- returning the same quantity first, then the oldest), which is marked
-- processed ('P') here, in the memo's transaction.  An advice whose lines
-- are all processed is processed: it cannot be loaded again, and a line
-- processed on its own is no longer offered with the rest of its advice.
-- A memo returns items of a stored receipt, official or temporary: a card
-- transaction's lines are given back in Card Transaction Maintenance (whose
-- cancellation takes the card payment out of its batch), and a number no
-- receipt holds has nothing to return.
SELECT raise_error(50042, CASE WHEN EXISTS (SELECT 1 FROM tbCashCardMaster WHERE RefNum = ?26)
                               THEN ?26 || ' is a card transaction: it is given back in Card Transaction Maintenance.'
                               ELSE 'Receipt ' || ifnull(?26, '') || ' is not on file.' END)
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?26);
-- A line that names no item (the one line an assessment or a package puts
-- on a receipt) is no item to return: nothing would count the memo against
-- it, so it could be given back again.  What takes it back on this memo's
-- day and for its cashier, fn_ItemlessLineRefusal says, as the memo's
-- picker does.
SELECT raise_error(50041, tsql_udf('billing', 'fn_ItemlessLineRefusal', ?26, ?16, ?24, ?6))
    WHERE IFNULL(?14, '') = '';
SELECT raise_error(50040, 'Item ' || ifnull(?14, '') || ' of charge slip ' || ifnull(?16, '') || ' is not on receipt '
                          || ifnull(?26, '') || '.')
    WHERE NOT EXISTS (SELECT 1 FROM vwOwnLines
                      WHERE RefNum = ?26 AND ItemID = ?14 AND IFNULL(ChargeSlip, '') = IFNULL(?16, ''));
-- A doctor's fee a refund voucher pays is paid to its doctor: no memo
-- returns it from the line that paid it until the voucher is recalled.
SELECT raise_error(50070, v.Refusal) FROM vwFeeVouchers v
    WHERE v.RefNum = ?26 AND IFNULL(?14, '') <> ''
      AND v.LineID IN (SELECT l.LineID FROM vwOwnLines l
                       WHERE l.RefNum = ?26 AND l.ItemID = ?14 AND IFNULL(l.ChargeSlip, '') = IFNULL(?16, ''))
    LIMIT 1;
-- The memo's goods come back from the sale rows of the memo's receipt line,
-- never beyond what they still have out (fn_MemoGoodsRefusal): a memo of a
-- stock item asking more is refused before anything of it is stored, so
-- that what the memo line says came back is what the stock card took back.
-- Another terminal's return since the memo's look-up is counted, inside
-- this transaction.
SELECT raise_error(50062, r.Refusal)
    FROM (SELECT tsql_udf('billing', 'fn_MemoGoodsRefusal', ?26, IFNULL(?16, ''), ?14, ?23, NULL) AS Refusal) r
    WHERE r.Refusal IS NOT NULL;
-- The memo returns the item from one line of the receipt, of its slip and
-- item (fn_MemoLine: the first that still holds the amount, else the
-- first), and counts against that line only: beyond what it still holds
-- after earlier memos, refunds and adjustments (vwHeldLines) it is refused.
WITH line AS (SELECT tsql_udf('billing', 'fn_MemoLine', ?26, ?16, ?14, ?5) AS LineID)
SELECT raise_error(50060, tsql_udf('billing', 'fn_LeftToGiveBack', h.Held,
                                   trim(?14 || ' ' || IFNULL(c.Particulars, '')) || ' of ' || ?26))
    FROM line l JOIN vwHeldLines h ON h.LineID = l.LineID JOIN tbCashChargeSlips c ON c.LineID = l.LineID
    WHERE round(CAST(?5 AS REAL), 2) > round(h.Held, 2);
WITH line AS (SELECT tsql_udf('billing', 'fn_MemoLine', ?26, ?16, ?14, ?5) AS LineID)
INSERT INTO tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, IDNum, HospNum, PatientName, RevenueID,
    ItemID, Description, Quantity, Amount, UserID, CashIDNum, Status, ReceiptLine)
VALUES (?2, ?26, todate(substr(todate(?12), 1, 10)), todate(?24), ?3, ?4,
    (SELECT PaymentFrom FROM tbCashORMaster WHERE RefNum = ?26),
    ?1, ?14,
    coalesce((SELECT c.Particulars FROM line JOIN tbCashChargeSlips c ON c.LineID = line.LineID),
             (SELECT Particulars FROM tbCashChargeSlips WHERE RefNum = ?26 AND ItemID = ?14 LIMIT 1)),
    CAST(?23 AS REAL), CAST(?5 AS REAL), ?6, NULLIF(?27, ''), '', (SELECT LineID FROM line));
UPDATE tbCashCreditAdvice SET RecordStatus = 'P'
    WHERE LineID = (SELECT a.LineID FROM tbCashCreditAdvice a
                    WHERE a.RefNum = ?26 AND a.ItemID = ?14 AND IFNULL(a.ChargeSlip, '') = IFNULL(?16, '')
                      AND IFNULL(a.RecordStatus, '') <> 'P'
                    ORDER BY CASE WHEN a.Quantity = CAST(?23 AS REAL) THEN 0 ELSE 1 END, a.LineID
                    LIMIT 1);
-- The memo's goods come back to the stock card here, once, filed under the
-- memo's number: a row for each sale row of the memo's receipt line that
-- gives something back (vwGoodsOut: the rows fn_GoodsLine gives the line of
-- the memo's slip and item), the first first, each naming its sale row, at
-- the value the sale took (the last of a row at exactly the value it still
-- has out), onto the card and location the sale took them from.  A stock
-- item whose line no sale row knows (sold before its stock card kept it)
-- comes back as given, onto its revenue's card and location.
WITH sale AS (
    SELECT g.* FROM INVENTORY.vwGoodsOut g
    WHERE g.RefNum = ?26 AND g.ItemID = ?14 AND IFNULL(?14, '') <> ''
      AND tsql_udf('billing', 'fn_GoodsLine', ?26, g.ChargeSlip, g.ItemID)
          = tsql_udf('billing', 'fn_GoodsLine', ?26, IFNULL(?16, ''), ?14)),
back AS (
    SELECT s.*, CASE WHEN CAST(?23 AS REAL) = 0 THEN s.Out
                     ELSE min(s.Out, max(abs(CAST(?23 AS REAL))
                                         - IFNULL((SELECT sum(e.Out) FROM sale e
                                                   WHERE e.Out > 0 AND e.SaleID < s.SaleID), 0), 0))
                END AS Back
    FROM sale s WHERE s.Out > 0),
movement AS (
    SELECT f.LocationCode, f.TransType, f.Source, f.RevenueID, -b.Back AS Quantity, f.UnitCost,
           -CASE WHEN b.Back >= b.Out THEN b.OutAmount ELSE round(b.SoldAmount * b.Back / b.Sold, 2) END AS Amount,
           f.DrCr, f.LocationID, f.PatientClass, coalesce(NULLIF(b.ChargeSlip, ''), ?16) AS ChargeSlip, f.Status,
           b.SaleID
    FROM back b JOIN INVENTORY.tbStockCard f ON f.StockCardID = b.SaleID
    WHERE b.Back > 0
    UNION ALL
    SELECT card.Card, '', 'CASH', card.Card, -CAST(?23 AS REAL), 0, -CAST(?5 AS REAL), 'D', r.LocationID, 'OPD', ?16,
           'O', NULL
    FROM BUILD_FILE.tbCoRevenueCode r,
         (SELECT coalesce((SELECT v.StockCardRevenueID FROM tbCashStockCardRevenue v WHERE v.RevenueID = ?1), 'PH')
                 AS Card) card
    WHERE r.RevenueID = ?1 AND IFNULL(r.LocationID, '') <> '' AND IFNULL(?14, '') <> ''
      AND NOT EXISTS (SELECT 1 FROM sale)
      AND NOT (CAST(?23 AS REAL) = 0 AND CAST(?5 AS REAL) = 0))
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, PostedBy, SaleID)
SELECT m.LocationCode, m.TransType, m.Source, ?14, tsql_getdate(), m.RevenueID, ?2, m.Quantity, m.UnitCost, m.Amount,
    ?6, '', m.DrCr, m.LocationID, m.PatientClass, m.ChargeSlip, m.Status, 0, 0, 'spCash_ProcessCMAdvise', m.SaleID
    FROM movement m
    ORDER BY m.SaleID;
