-- Scalar function: why a credit memo cannot take a receipt line that names
-- no item (the one line an assessment or a package puts on a receipt for
-- the whole slip, whose items the slip and the printed receipt list), and
-- which of the windows the cashier making the memo may open takes it back
-- on this day, or that none does and who may.
-- 1 receipt, 2 the line's charge slip ('' or Null for none), 3 the
-- collection date the memo is made on, 4 the cashier making it.  The memo's
-- picker and its posting both refuse the line in these words.
--
-- What takes such a line back, and for whom:
-- - Per Item Adjustment: only its own cashier's receipt, and only on the
--   receipt's own collection date ("The receipt is already reported.");
--   an assessment's or package's items one by one (vwReceiptShares), any
--   other line whole;
-- - Individual Adjustment: the whole line, any day, while the line holds
--   anything; only for a user with the supervisor's right (rights letter S)
--   whose OR Cancellation button is granted (its menu is that button's);
-- - OR Cancellation, with the whole receipt: only on the receipt's own
--   collection date ("Cannot cancel receipt because it was already
--   posted."), for the same user (Cancel OR of an official receipt asks
--   for a capital S).
-- A line that holds nothing any more (given back, or its receipt cancelled)
-- has nothing to come back by any of them.
WITH u AS (
    SELECT IFNULL((SELECT IFNULL(p.Right_Code1, '') || IFNULL(p.Right_Code2, '') FROM PASSWORD.tbPasswordMain p
                   WHERE p.EmployeeID = ?4), '') AS Rights,
           IFNULL((SELECT s.ORCancellation FROM tbFinancialUserSettings s WHERE s.UserID = ?4 AND s.FormType = '1'),
                  0) <> 0 AS CancelGranted
), r AS (
    SELECT m.UserID, m.CutOffDate,
           substr(IFNULL(m.CutOffDate, ''), 1, 10) = substr(IFNULL(todate(?3), ''), 1, 10) AS SameDay,
           IFNULL((SELECT max(h.Held) FROM vwHeldLines h
                   WHERE h.RefNum = ?1 AND IFNULL(h.ItemID, '') = '' AND IFNULL(h.ChargeSlip, '') = IFNULL(?2, '')),
                  1) > 0.005 AS Holds,
           EXISTS (SELECT 1 FROM vwReceiptShares s
                   WHERE s.RefNum = ?1 AND IFNULL(s.ChargeSlip, '') = IFNULL(?2, '')) AS OneByOne
    FROM (SELECT 1) one LEFT JOIN tbCashORMaster m ON m.RefNum = ?1
), w AS (
    SELECT r.*,
           CASE WHEN IFNULL(?2, '') = '' THEN 'the line' ELSE 'the whole slip' END AS Whole,
           SameDay AND IFNULL(UserID, '') = IFNULL(?4, '') AS ByItem,
           CancelGranted AND instr(upper(Rights), 'S') > 0 AS ByLine,
           SameDay AND CancelGranted AND instr(Rights, 'S') > 0 AS ByReceipt
    FROM r, u
), t AS (
    SELECT CASE WHEN IFNULL(?2, '') = ''
                THEN 'This line of ' || IFNULL(?1, '') || ' names no item: a credit memo returns only an item that a '
                     || 'receipt line names.'
                ELSE IFNULL(?1, '') || ' holds charge slip ' || ?2 || ' as one line, which names none of the slip''s '
                     || 'items: a credit memo returns only an item that a receipt line names.' END AS Why,
           CASE WHEN OneByOne THEN 'its items one by one' ELSE Whole END AS ItemWay,
           w.*
    FROM w
)
SELECT Why || ' ' || CASE
    WHEN NOT Holds THEN 'Nothing of it is left to give back.'
    -- The windows this cashier may open for it today, each with what it
    -- gives back; two giving back the same are named together.
    WHEN ByItem AND ByLine AND ItemWay = Whole
        THEN 'Per Item Adjustment and Individual Adjustment give back ' || Whole
             || CASE WHEN ByReceipt THEN ', and OR Cancellation the whole receipt.' ELSE '.' END
    WHEN ByItem OR ByLine OR ByReceipt
        THEN substr(CASE WHEN ByItem THEN '; Per Item Adjustment gives back ' || ItemWay ELSE '' END
                    || CASE WHEN ByLine THEN '; Individual Adjustment gives back ' || Whole ELSE '' END
                    || CASE WHEN ByReceipt THEN '; OR Cancellation gives back the whole receipt' ELSE '' END, 3) || '.'
    -- None: say why, and who may.
    WHEN NOT SameDay
        THEN 'Per Item Adjustment and OR Cancellation take back only a receipt of the current collection date, and '
             || IFNULL(?1, '') || ' is of ' || IFNULL(strftime('%m/%d/%Y', CutOffDate), 'another day')
             || ': none of the windows you may open gives it back; a supervisor may, by Individual Adjustment.'
    ELSE 'None of the windows you may open gives it back: its own cashier ' || IFNULL(UserID, '')
         || ' may, by Per Item Adjustment (' || ItemWay || '), and a supervisor by Individual Adjustment or, with the '
         || 'whole receipt, by OR Cancellation.' END
FROM t;
