-- The items of a posted receipt (1 mode, 2 receipt number, 3 item code).
-- Mode '2': one row whose RecCount counts the receipt's items; '0': the
-- items ('0' as the third value lists them all, else those whose item code
-- or name begins with it), the item's code first; '1': the item whose code
-- is the third value.  Modes '1' and '2' answer in one shape: RecCount,
-- last, is filled by the count only.
--
-- An item is what can be refunded on its own and opened again: a line that
-- names its item is one item (code: the line's LineID); a line of an
-- assessment or a package names no item, and its items are the exams and
-- goods the receipt paid of that assessment, each with its own assessment
-- line (AssessID), revenue, quantity and amounts (code: LineID "." the
-- request's CommunicationID).  A line whose items cannot be found is one
-- item.  The lines that reverse, adjust or refund others are no items.
--
-- The list (mode '0') is shown as it comes, its column names as headings:
-- it answers with readable names, the other modes with the names their
-- readers take the fields by.  With no IF to choose a shape, each shape is
-- a statement of its own over the same items; the one that returns rows is
-- the answer.
WITH l AS (
    SELECT cs.LineID, cs.RefNum, cs.ChargeSlip, IFNULL(cs.ItemID, '') AS ItemID, cs.Amount, cs.DiscountCode,
           cs.DiscountAmount, cs.NetAmount, cs.IDNum, cs.SourceID, cs.RefNo, cs.Particulars,
           coalesce(nullif(cs.RevenueID, ''), cs.TransactionType) AS RevenueID
    FROM tbCashChargeSlips cs
    WHERE cs.RefNum = ?2 AND IFNULL(cs.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')),
-- The requests of the items that an assessment or package line paid.
paid AS (
    SELECT l.LineID, c.CommunicationID, c.RevenueID, c.ItemID, c.Amount, c.NetAmount, c.Quantity, c.AssessID,
           c.SourceID, c.RequestDocID, c.DiscountCode, a.Description
    FROM l
    JOIN tbCashCommunication c ON c.RefNum = l.RefNum
    JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
    WHERE l.ItemID = ''),
items AS (
    SELECT CAST(l.LineID AS text) AS Code, l.LineID AS LineOrder, 0 AS ItemOrder, l.ChargeSlip, l.ItemID,
           l.RevenueID, l.Particulars AS Description, l.Amount, l.DiscountAmount, l.NetAmount, l.DiscountCode,
           l.IDNum, l.SourceID, l.RefNo,
           (SELECT c.AssessID FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1)
               AS AssessID,
           coalesce((SELECT c.Quantity FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1),
                    (SELECT t.Quantity FROM tbCashTrans t WHERE t.RefNum = l.RefNum AND t.ItemID = l.ItemID LIMIT 1))
               AS Quantity,
           (SELECT c.RequestDocID FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1)
               AS RequestDocID
        FROM l
        WHERE NOT EXISTS (SELECT 1 FROM paid p WHERE p.LineID = l.LineID)
    UNION ALL
    SELECT CAST(l.LineID AS text) || '.' || CAST(p.CommunicationID AS text), l.LineID, p.CommunicationID, l.ChargeSlip,
           p.ItemID, p.RevenueID, p.Description, p.Amount, IFNULL(p.Amount, 0) - IFNULL(p.NetAmount, 0), p.NetAmount,
           coalesce(nullif(p.DiscountCode, ''), l.DiscountCode), l.IDNum, p.SourceID, l.RefNo, p.AssessID, p.Quantity,
           p.RequestDocID
        FROM l JOIN paid p ON p.LineID = l.LineID),
named AS (
    SELECT i.*,
           coalesce((SELECT ExamName FROM BUILD_FILE.tbCoExam e WHERE e.SectionID = i.RevenueID AND e.ExamID = i.ItemID),
                    (SELECT OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue o
                         WHERE o.RevenueID = i.RevenueID AND o.ItemID = i.ItemID),
                    i.Description) AS ExamName
    FROM items i),
m AS (
    SELECT * FROM named
    WHERE (?1 = '1' AND Code = ?3)
       OR (?1 <> '1' AND (ifnull(?3, '0') IN ('0', '') OR ItemID LIKE ?3 || '%' OR ExamName LIKE ?3 || '%')))
SELECT Code, ItemID AS "Item Code", ExamName AS "Description", Amount, DiscountAmount AS "Discount",
       NetAmount AS "Net Amount", Quantity, AssessID AS "Assessment Line", ChargeSlip AS "Charge Slip",
       RevenueID AS "Revenue"
    FROM m WHERE ?1 = '0'
    ORDER BY LineOrder, ItemOrder;
WITH l AS (
    SELECT cs.LineID, cs.RefNum, cs.ChargeSlip, IFNULL(cs.ItemID, '') AS ItemID, cs.Amount, cs.DiscountCode,
           cs.DiscountAmount, cs.NetAmount, cs.IDNum, cs.SourceID, cs.RefNo, cs.Particulars,
           coalesce(nullif(cs.RevenueID, ''), cs.TransactionType) AS RevenueID
    FROM tbCashChargeSlips cs
    WHERE cs.RefNum = ?2 AND IFNULL(cs.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')),
-- The requests of the items that an assessment or package line paid.
paid AS (
    SELECT l.LineID, c.CommunicationID, c.RevenueID, c.ItemID, c.Amount, c.NetAmount, c.Quantity, c.AssessID,
           c.SourceID, c.RequestDocID, c.DiscountCode, a.Description
    FROM l
    JOIN tbCashCommunication c ON c.RefNum = l.RefNum
    JOIN tbCashAssessment a ON a.LineID = CAST(c.AssessID AS INTEGER) AND a.RefNum = l.ChargeSlip
    WHERE l.ItemID = ''),
items AS (
    SELECT CAST(l.LineID AS text) AS Code, l.LineID AS LineOrder, 0 AS ItemOrder, l.ChargeSlip, l.ItemID,
           l.RevenueID, l.Particulars AS Description, l.Amount, l.DiscountAmount, l.NetAmount, l.DiscountCode,
           l.IDNum, l.SourceID, l.RefNo,
           (SELECT c.AssessID FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1)
               AS AssessID,
           coalesce((SELECT c.Quantity FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1),
                    (SELECT t.Quantity FROM tbCashTrans t WHERE t.RefNum = l.RefNum AND t.ItemID = l.ItemID LIMIT 1))
               AS Quantity,
           (SELECT c.RequestDocID FROM tbCashCommunication c WHERE c.RefNum = l.RefNum AND c.ItemID = l.ItemID LIMIT 1)
               AS RequestDocID
        FROM l
        WHERE NOT EXISTS (SELECT 1 FROM paid p WHERE p.LineID = l.LineID)
    UNION ALL
    SELECT CAST(l.LineID AS text) || '.' || CAST(p.CommunicationID AS text), l.LineID, p.CommunicationID, l.ChargeSlip,
           p.ItemID, p.RevenueID, p.Description, p.Amount, IFNULL(p.Amount, 0) - IFNULL(p.NetAmount, 0), p.NetAmount,
           coalesce(nullif(p.DiscountCode, ''), l.DiscountCode), l.IDNum, p.SourceID, l.RefNo, p.AssessID, p.Quantity,
           p.RequestDocID
        FROM l JOIN paid p ON p.LineID = l.LineID),
named AS (
    SELECT i.*,
           coalesce((SELECT ExamName FROM BUILD_FILE.tbCoExam e WHERE e.SectionID = i.RevenueID AND e.ExamID = i.ItemID),
                    (SELECT OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue o
                         WHERE o.RevenueID = i.RevenueID AND o.ItemID = i.ItemID),
                    i.Description) AS ExamName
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
        FROM m WHERE ?1 = '1'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           (SELECT count(*) FROM m), NULL, NULL WHERE ?1 = '2')
ORDER BY LineOrder, ItemOrder;
