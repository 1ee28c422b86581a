-- Scalar function: why a credit memo cannot take a receipt line that names
-- no item (the one line an assessment or a package puts on a receipt for
-- the whole slip, whose items the slip and the printed receipt list), and
-- where what it paid comes back instead.  1 receipt, 2 the line's charge
-- slip ('' or Null for none).  The memo's picker and its posting both
-- refuse the line in these words.
SELECT CASE WHEN IFNULL(?2, '') = ''
            THEN 'This line of ' || IFNULL(?1, '') || ' names no item: a credit memo returns only an item that a '
                 || 'receipt line names. The line comes back by Per Item Adjustment, or with the whole receipt by '
                 || 'OR Cancellation.'
            ELSE IFNULL(?1, '') || ' holds charge slip ' || ?2 || ' as one line, which names none of the slip''s '
                 || 'items: a credit memo returns only an item that a receipt line names. The slip''s items come '
                 || 'back by Per Item Adjustment, or with the whole receipt by OR Cancellation.' END;
