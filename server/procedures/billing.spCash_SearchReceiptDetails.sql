-- The items of a posted receipt (1 mode, 2 receipt number, 3 item code), as
-- vwRefundItemsOffered offers them, named as the build file names them.  Mode '2': one row whose RecCount counts
-- the receipt's items; '0': the items ('0' as the third value lists them
-- all, else those whose item code or name begins with it), the item's code
-- first; '1': the item whose code is the third value.  Modes '1' and '2'
-- answer in one shape: RecCount, last, is filled by the count only.
-- The items are those the refund window lists (vwRefundItemsListed, which
-- names them and gives a stock item the quantity its line still has out).
--
-- The list (mode '0') is shown as it comes, its column names as headings:
-- it answers with readable names, the other modes with the names their
-- readers take the fields by.  With no IF to choose a shape, each shape is
-- a statement of its own over the same items; the one that returns rows is
-- the answer, and an empty list reads as the list (the last statement).
WITH m AS (
    SELECT * FROM vwRefundItemsListed
    WHERE RefNum = ?2
      AND ((?1 = '1' AND Code = ?3)
           OR (?1 <> '1' AND (ifnull(?3, '0') IN ('0', '') OR ItemID LIKE ?3 || '%' OR ExamName LIKE ?3 || '%'))))
SELECT Code, ItemID, ExamName, Amount, DiscountAmount, NetAmount, AssessID, ChargeSlip, RevenueID, DiscountType, IDNum,
       Quantity, SourceID, RequestDocID, ReferenceCode, LocationID, RecCount
FROM (
    SELECT m.Code, m.ItemID, m.ExamName, m.Amount, m.DiscountAmount, m.NetAmount, m.AssessID, m.ChargeSlip,
           m.RevenueID, m.DiscountCode AS DiscountType, m.IDNum, m.StockQuantity AS Quantity, m.SourceID,
           m.RequestDocID, m.RefNo AS ReferenceCode,
           (SELECT r.LocationID FROM BUILD_FILE.tbCoRevenueCode r WHERE r.RevenueID = m.RevenueID) AS LocationID,
           NULL AS RecCount, m.LineOrder, m.ItemOrder
        FROM m WHERE ?1 = '1'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           (SELECT count(*) FROM m), NULL, NULL WHERE ?1 = '2')
ORDER BY LineOrder, ItemOrder;
WITH m AS (
    SELECT * FROM vwRefundItemsListed
    WHERE RefNum = ?2
      AND ?1 = '0' AND (ifnull(?3, '0') IN ('0', '') OR ItemID LIKE ?3 || '%' OR ExamName LIKE ?3 || '%'))
SELECT Code, ItemID AS "Item Code", ExamName AS "Description", Amount, DiscountAmount AS "Discount",
       NetAmount AS "Net Amount", StockQuantity AS Quantity, AssessID AS "Assessment Line",
       ChargeSlip AS "Charge Slip", RevenueID AS "Revenue"
    FROM m
    ORDER BY LineOrder, ItemOrder;
