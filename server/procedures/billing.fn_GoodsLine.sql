-- Scalar function: the line of a receipt that a sale row's goods belong to
-- (1 receipt number, 2 the row's slip, '' for none, 3 item), so that the
-- receipt's detail lists them under that line and the line's adjustment
-- gives them back with it: the first of the receipt's own lines naming the
-- item on that slip, else the first naming the item, else the first line of
-- the slip naming no item (a loaded assessment or charge slip, whose stock
-- items the receipt keeps as one line), else the receipt's first line.
-- The one place that says which line a sale row belongs to: the receipt's
-- detail, the line adjustment, the refund's list and its stock return, and
-- the credit memo's pickers and posting all ask it (a return naming a slip
-- with no sale row of the item gives back the rows of the line that slip and
-- item belong to).
SELECT coalesce(
    (SELECT min(l.LineID) FROM vwOwnLines l
     WHERE l.RefNum = ?1 AND l.ItemID = ?3 AND IFNULL(l.ChargeSlip, '') = ?2),
    (SELECT min(l.LineID) FROM vwOwnLines l
     WHERE l.RefNum = ?1 AND l.ItemID = ?3),
    (SELECT min(l.LineID) FROM vwOwnLines l
     WHERE l.RefNum = ?1 AND IFNULL(l.ItemID, '') = '' AND IFNULL(l.ChargeSlip, '') = ?2),
    (SELECT min(l.LineID) FROM vwOwnLines l
     WHERE l.RefNum = ?1));
