-- The status of a cash assessment (1 assessment number): its total and how
-- much of it is still available, revoked by the cost centre, expired or
-- already paid.  No row when the number is no assessment.
SELECT sum(Amount) AS Amount,
       sum(CASE WHEN ifnull(Status, '') = '' THEN Amount ELSE 0 END) AS Available,
       sum(CASE WHEN Status = 'R' THEN Amount ELSE 0 END) AS Revoked,
       sum(CASE WHEN Status = 'E' THEN Amount ELSE 0 END) AS Expired,
       sum(CASE WHEN Status = 'P' THEN Amount ELSE 0 END) AS Paid
    FROM tbCashAssessment
    WHERE RefNum = ?1
    GROUP BY RefNum;
