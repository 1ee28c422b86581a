-- Posts one line of a temporary receipt (PR) again under the official
-- receipt it is posted as.  Values as spCash_CancelORDetail_Slip: 1 revenue
-- code, 2 OR number, 3 the PR the line came from, 4 hospital number,
-- 5 amount, 6 discount code, 7 DR/CR, 8 group, 9 ID number, 10 room, 11 MSS
-- mark, 12 line date, 13 particulars, 14 item, 15 source, 16 charge slip.
-- The first line makes the OR's header from the PR's and marks the PR
-- posted ("P", applied to the OR); a PR cancelled, or posted as another OR,
-- and an OR number that another receipt holds are refused.
--
-- A PR given back in part before it is posted (a refund, a line adjustment)
-- lists its handback lines among its lines, after the lines they name.  The
-- OR is the PR under its new number, holding what the PR still held: such a
-- line is not posted as a line of the OR's own but moves to the OR with its
-- handback (tbCashRefunds), naming the OR's line that took over the line it
-- gave back, so that the OR holds what the PR held and the day's reports
-- show the OR as received and the handback as cash handed back.
SELECT raise_error(50006, 'Temporary receipt ' || ?3 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?3);
SELECT raise_error(50007, ?3 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?3 AND Status = 'C');
SELECT raise_error(50008, ?3 || ' is already posted.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?3 AND Status = 'P' AND IFNULL(AppliedOR, '') <> ?2);
SELECT raise_error(50009, ?2 || ' was already used.')
    WHERE EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2)
      AND NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?3 AND Status = 'P' AND AppliedOR = ?2);
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO,
    PMOAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch,
    EncodedBy, Particulars, TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered,
    ChangeAmount, Edition, Status, CancelDate)
SELECT ?2, tsql_getdate(), CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO,
    PMOAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentType, PrintType, PaymentFor, Shift, PrincipalOR, Batch,
    EncodedBy, Particulars, TransactionCode, CheckDate, Card, ApprovalNum, CardDate, CardAmount, CashTendered,
    ChangeAmount, Edition, '', NULL
    FROM tbCashORMaster WHERE RefNum = ?3 AND NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?2);
UPDATE tbCashORMaster SET Status = 'P', AppliedOR = ?2, AppliedDate = tsql_getdate() WHERE RefNum = ?3;
-- A line of the PR's own is posted as the OR's; the PR's handback line
-- this row is (fn_HandbackLineOf: the first of its slip, item, revenue and
-- amount not moved yet) is moved instead, below.
INSERT INTO tbCashChargeSlips (RefNum, ChargeSlip, RevenueID, ItemID, Amount, DiscountCode, DiscountPercent,
    DiscountAmount, NetAmount, RefNo, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum,
    SourceID, CardDiscountAmount, CashPrice, CardDiscountPercent, Edition, TransDate, TransactionType)
SELECT ?2, ?16, ?1, ?14, CAST(?5 AS REAL), ?6, 0, 0, CAST(?5 AS REAL), ?3, m.PrincipalOR, m.UserID, ?13, ?11, ?7,
    ?8, '', ?9, ?15, 0, 0, 0, '', todate(NULLIF(?12, '')), ?15
    FROM tbCashORMaster m WHERE m.RefNum = ?2
      AND tsql_udf('billing', 'fn_HandbackLineOf', ?3, ?16, ?14, ?1, ?5) IS NULL;
UPDATE tbCashRefunds SET RefNum = ?2
    WHERE RefNum = ?3
      AND RefundID = (SELECT HandbackID FROM tbCashChargeSlips
                      WHERE LineID = tsql_udf('billing', 'fn_HandbackLineOf', ?3, ?16, ?14, ?1, ?5));
-- It names the OR's line that took over the PR's line it gave back: of the
-- same slip, the first of its own item and revenue, else the first of the
-- named line's item.
UPDATE tbCashChargeSlips SET RefNum = ?2,
    FromCharge = coalesce(
        (SELECT CAST(o.LineID AS TEXT) FROM vwOwnLines o
                JOIN tbCashChargeSlips x ON x.LineID = CAST(tbCashChargeSlips.FromCharge AS INTEGER)
         WHERE o.RefNum = ?2 AND IFNULL(o.ChargeSlip, '') = IFNULL(x.ChargeSlip, '')
           AND IFNULL(o.ItemID, '') = IFNULL(tbCashChargeSlips.ItemID, '')
           AND IFNULL(o.RevenueID, '') = IFNULL(tbCashChargeSlips.RevenueID, '')
         ORDER BY o.LineID LIMIT 1),
        (SELECT CAST(o.LineID AS TEXT) FROM vwOwnLines o
                JOIN tbCashChargeSlips x ON x.LineID = CAST(tbCashChargeSlips.FromCharge AS INTEGER)
         WHERE o.RefNum = ?2 AND IFNULL(o.ChargeSlip, '') = IFNULL(x.ChargeSlip, '')
           AND IFNULL(o.ItemID, '') = IFNULL(x.ItemID, '')
         ORDER BY o.LineID LIMIT 1),
        FromCharge)
    WHERE LineID = tsql_udf('billing', 'fn_HandbackLineOf', ?3, ?16, ?14, ?1, ?5);
