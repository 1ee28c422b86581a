-- The item lines of a posted receipt (1 mode, 2 receipt number, 3 line).
-- Mode '2': one row whose RecCount counts the receipt's lines; '0': the
-- lines ('0' as the third value lists them all, else those whose item code
-- or name begins with it), the line's code first; '1': the line whose code
-- is the third value.  One shape for every mode: RecCount, last, is filled
-- by the count only.  The lines that reverse, adjust or refund others are
-- no items.
WITH l AS (
    SELECT cs.LineID, cs.RefNum, cs.ChargeSlip, cs.ItemID, cs.Amount, cs.DiscountCode, cs.DiscountAmount,
           cs.NetAmount, cs.IDNum, cs.SourceID, cs.RefNo,
           coalesce(nullif(cs.RevenueID, ''), cs.TransactionType) AS RevenueID,
           coalesce((SELECT ExamName FROM BUILD_FILE.tbCoExam e
                         WHERE e.SectionID = coalesce(nullif(cs.RevenueID, ''), cs.TransactionType) AND e.ExamID = cs.ItemID),
                    (SELECT OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue o
                         WHERE o.RevenueID = coalesce(nullif(cs.RevenueID, ''), cs.TransactionType) AND o.ItemID = cs.ItemID),
                    cs.Particulars) AS ExamName
    FROM tbCashChargeSlips cs
    WHERE cs.RefNum = ?2 AND IFNULL(cs.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND')),
m AS (
    SELECT * FROM l
    WHERE (?1 = '1' AND CAST(LineID AS text) = ?3)
       OR (?1 <> '1' AND (ifnull(?3, '0') IN ('0', '') OR ItemID LIKE ?3 || '%' OR ExamName LIKE ?3 || '%')))
SELECT * FROM (
    SELECT CAST(m.LineID AS text) AS Code, m.ItemID, m.ExamName, m.Amount, m.DiscountAmount,
           m.NetAmount,
           (SELECT c.AssessID FROM tbCashCommunication c WHERE c.RefNum = m.RefNum AND c.ItemID = m.ItemID LIMIT 1)
               AS AssessID,
           m.ChargeSlip, m.RevenueID, m.DiscountCode AS DiscountType, m.IDNum,
           coalesce((SELECT c.Quantity FROM tbCashCommunication c WHERE c.RefNum = m.RefNum AND c.ItemID = m.ItemID LIMIT 1),
                    (SELECT t.Quantity FROM tbCashTrans t WHERE t.RefNum = m.RefNum AND t.ItemID = m.ItemID LIMIT 1))
               AS Quantity,
           m.SourceID,
           (SELECT c.RequestDocID FROM tbCashCommunication c WHERE c.RefNum = m.RefNum AND c.ItemID = m.ItemID LIMIT 1)
               AS RequestDocID,
           m.RefNo AS ReferenceCode,
           (SELECT r.LocationID FROM BUILD_FILE.tbCoRevenueCode r WHERE r.RevenueID = m.RevenueID) AS LocationID,
           NULL AS RecCount
        FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
           (SELECT count(*) FROM m) WHERE ?1 = '2')
ORDER BY CAST(Code AS integer);
