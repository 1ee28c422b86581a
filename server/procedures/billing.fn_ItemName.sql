-- Scalar function: an item's name in the build file (1 revenue code, 2 item
-- code): the exam's name of its section, else the name of the other
-- revenue; Null when the build file has neither.  The refund's item list
-- (vwRefundItemsListed) and its refusals (spCash_RevokePaidItem) name an
-- item so.
SELECT coalesce((SELECT e.ExamName FROM BUILD_FILE.tbCoExam e WHERE e.SectionID = ?1 AND e.ExamID = ?2),
                (SELECT o.OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue o WHERE o.RevenueID = ?1 AND o.ItemID = ?2));
