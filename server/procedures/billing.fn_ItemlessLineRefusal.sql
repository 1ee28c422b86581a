-- Scalar function: why a credit memo cannot take a receipt line that names
-- no item (the one line an assessment or a package puts on a receipt for
-- the whole slip, whose items the slip and the printed receipt list), and
-- where what it paid comes back instead, for this cashier on this day.
-- 1 receipt, 2 the line's charge slip ('' or Null for none), 3 the
-- collection date the memo is made on, 4 the cashier making it.  The memo's
-- picker and its posting both refuse the line in these words.
--
-- What takes such a line back, whole (its slip's items are not on the
-- receipt one by one):
-- - Per Item Adjustment: only its own cashier's receipt, and only on the
--   receipt's own collection date ("The receipt is already reported.");
-- - OR Cancellation, with the whole receipt: only on the receipt's own
--   collection date ("Cannot cancel receipt because it was already posted.");
-- - Individual Adjustment (a supervisor's): any day, while the line holds
--   anything.
-- A line that holds nothing any more (given back, or its receipt cancelled)
-- has nothing to come back by any of them.
WITH r AS (
    SELECT m.UserID, m.CutOffDate,
           substr(IFNULL(m.CutOffDate, ''), 1, 10) = substr(IFNULL(todate(?3), ''), 1, 10) AS SameDay,
           IFNULL((SELECT max(h.Held) FROM vwHeldLines h
                   WHERE h.RefNum = ?1 AND IFNULL(h.ItemID, '') = '' AND IFNULL(h.ChargeSlip, '') = IFNULL(?2, '')),
                  1) > 0.005 AS Holds
    FROM (SELECT 1) one LEFT JOIN tbCashORMaster m ON m.RefNum = ?1
), t AS (
    SELECT CASE WHEN IFNULL(?2, '') = ''
                THEN 'This line of ' || IFNULL(?1, '') || ' names no item: a credit memo returns only an item that a '
                     || 'receipt line names.'
                ELSE IFNULL(?1, '') || ' holds charge slip ' || ?2 || ' as one line, which names none of the slip''s '
                     || 'items: a credit memo returns only an item that a receipt line names.' END AS Why,
           CASE WHEN IFNULL(?2, '') = '' THEN 'The line' ELSE 'The whole slip, not its items one by one,' END AS What,
           r.*
    FROM r
)
SELECT Why || ' ' || CASE
    WHEN NOT Holds THEN 'Nothing of it is left to give back.'
    WHEN NOT SameDay
        THEN 'Per Item Adjustment and OR Cancellation take back only a receipt of the current collection date, and '
             || IFNULL(?1, '') || ' is of ' || IFNULL(strftime('%m/%d/%Y', CutOffDate), 'another day') || ': ' || lower(substr(What, 1, 1))
             || substr(What, 2) || ' comes back by Individual Adjustment.'
    WHEN IFNULL(UserID, '') = IFNULL(?4, '')
        THEN What || ' comes back by Per Item Adjustment or Individual Adjustment, or with the whole receipt by OR '
             || 'Cancellation.'
    ELSE What || ' comes back by Individual Adjustment, by Per Item Adjustment of its own cashier ' || IFNULL(UserID, '')
         || ', or with the whole receipt by OR Cancellation.' END
FROM t;
