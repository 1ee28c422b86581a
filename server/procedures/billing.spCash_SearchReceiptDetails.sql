-- The items of a posted receipt (1 mode, 2 receipt number, 3 item code).
-- Mode '2': one row whose RecCount counts the receipt's items; '0': the
-- items ('0' as the third value lists them all, else those whose item code
-- or name begins with it), the item's code first; '1': the item whose code
-- is the third value.  One shape for every mode: RecCount, last, is filled
-- by the count only.
--
-- An item is what can be refunded on its own and opened again, and only
-- what the receipt still holds is listed, at what it holds (vwHeldItems):
-- a line that names its item is one item (code: the line's LineID); a line
-- of an assessment or a package names no item, and its items are the exams
-- and goods the receipt paid of that assessment, each with its own
-- assessment line, revenue, quantity and its worth of the line (code:
-- LineID "." the request's CommunicationID).  A line whose items cannot be
-- found is one item.  AssessID is the item's key for the refund
-- (spCash_RevokePaidItem): its assessment line, or "L" and the receipt line
-- for a line paid without one.  An item given back in part (a credit memo)
-- is offered at what is left, without a discount.
WITH items AS (
    SELECT CASE WHEN h.CommunicationID IS NULL THEN CAST(h.LineID AS text)
                ELSE CAST(h.LineID AS text) || '.' || CAST(h.CommunicationID AS text) END AS Code,
           h.LineID AS LineOrder, IFNULL(h.CommunicationID, 0) AS ItemOrder, h.ChargeSlip, IFNULL(h.ItemID, '') AS ItemID,
           h.RevenueID, l.Particulars, a.Description AS ItemDescription,
           CASE WHEN h.Held = h.NetAmount THEN h.Amount ELSE h.Held END AS Amount,
           CASE WHEN h.Held = h.NetAmount THEN h.Amount - h.NetAmount ELSE 0 END AS DiscountAmount,
           h.Held AS NetAmount,
           coalesce(nullif(c.DiscountCode, ''), l.DiscountCode) AS DiscountCode, l.IDNum,
           coalesce(c.SourceID, l.SourceID) AS SourceID, l.RefNo, h.ItemKey AS AssessID,
           coalesce(h.Quantity, (SELECT t.Quantity FROM tbCashTrans t WHERE t.RefNum = l.RefNum AND t.ItemID = l.ItemID
                                  AND IFNULL(l.ItemID, '') <> '' LIMIT 1)) AS Quantity,
           coalesce(c.RequestDocID, (SELECT x.RequestDocID FROM tbCashCommunication x
                                     WHERE x.RefNum = l.RefNum AND x.ItemID = l.ItemID AND IFNULL(l.ItemID, '') <> ''
                                     LIMIT 1)) AS RequestDocID
    FROM vwHeldItems h
    JOIN tbCashChargeSlips l ON l.LineID = h.LineID
    LEFT JOIN tbCashCommunication c ON c.CommunicationID = h.CommunicationID
    LEFT JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER)
    WHERE h.RefNum = ?2 AND h.Open),
named AS (
    SELECT i.*,
           coalesce((SELECT ExamName FROM BUILD_FILE.tbCoExam e WHERE e.SectionID = i.RevenueID AND e.ExamID = i.ItemID),
                    (SELECT OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue o
                         WHERE o.RevenueID = i.RevenueID AND o.ItemID = i.ItemID),
                    i.ItemDescription, i.Particulars) AS ExamName
    FROM items i),
m AS (
    SELECT * FROM named
    WHERE (?1 = '1' AND Code = ?3)
       OR (?1 <> '1' AND (ifnull(?3, '0') IN ('0', '') OR ItemID LIKE ?3 || '%' OR ExamName LIKE ?3 || '%')))
SELECT Code, ItemID, ExamName, Amount, DiscountAmount, NetAmount, AssessID, ChargeSlip, RevenueID, DiscountType, IDNum,
       Quantity, SourceID, RequestDocID, ReferenceCode, LocationID, RecCount
FROM (
    SELECT m.Code, m.ItemID, m.ExamName, m.Amount, m.DiscountAmount, m.NetAmount, m.AssessID, m.ChargeSlip,
           m.RevenueID, m.DiscountCode AS DiscountType, m.IDNum, m.Quantity, m.SourceID, m.RequestDocID,
           m.RefNo AS ReferenceCode,
           (SELECT r.LocationID FROM BUILD_FILE.tbCoRevenueCode r WHERE r.RevenueID = m.RevenueID) AS LocationID,
           NULL AS RecCount, m.LineOrder, m.ItemOrder
        FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           (SELECT count(*) FROM m), NULL, NULL WHERE ?1 = '2')
ORDER BY LineOrder, ItemOrder;
