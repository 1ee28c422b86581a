-- The name of an item (1 revenue code, 2 item code): an exam of a diagnostic
-- section or an item of another revenue section.  No row when neither
-- knows it.
SELECT Description FROM (
    SELECT ExamName AS Description, 1 AS Source FROM BUILD_FILE.tbCoExam WHERE SectionID = ?1 AND ExamID = ?2
    UNION ALL
    SELECT OtherRevenue, 2 FROM BUILD_FILE.tbCoOtherRevenue WHERE RevenueID = ?1 AND ItemID = ?2)
ORDER BY Source
LIMIT 1;
