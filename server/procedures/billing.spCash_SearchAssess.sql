-- Pending cash assessments of a payor (1 mode, 2 the payor's name or its
-- beginning, or an assessment number; empty for every payor).  Mode '2': one
-- row whose RecCount counts the pending assessments; '0': one row per
-- assessment for the assessment list: its revenue code (hidden), number,
-- payor, revenue code as listed (empty when a line lacks one, which the
-- cashier cannot take), description, amount and "*" for an ER patient.
-- One shape for every mode: RecCount, last, is filled by the count only.
WITH m AS (
    SELECT RefNum AS AssessNum, max(AssessDate) AS AssessDate, max(PayorName) AS PayorName,
           CASE WHEN min(ifnull(RevenueID, '')) = '' THEN '' ELSE min(RevenueID) END AS RevenueID,
           group_concat(Description, ', ') AS Description, sum(Amount) AS Amount, max(ifnull(ERPatient, 0)) AS ER
    FROM tbCashAssessment
    WHERE ifnull(Status, '') = ''
      AND (ifnull(?2, '') = '' OR PayorName LIKE ?2 || '%' OR RefNum = ?2)
    GROUP BY RefNum)
SELECT * FROM (
    SELECT RevenueID AS DeptCode, AssessNum, PayorName, RevenueID AS RevenueCode, Description, Amount,
           CASE WHEN ER = 1 THEN '*' ELSE '' END AS ER, AssessDate, NULL AS RecCount
        FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, (SELECT count(*) FROM m) WHERE ?1 = '2')
ORDER BY PayorName, AssessNum;
