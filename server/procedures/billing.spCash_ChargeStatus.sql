-- The status of a department's charge slip (1 slip number): its total and
-- the part of it that is available, revoked, expired or paid (the slip's
-- status applies to all its items).  No row when the slip is unknown.
SELECT sum(d.Amount) AS Amount,
       sum(CASE WHEN ifnull(m.Status, '') = '' THEN d.Amount ELSE 0 END) AS Available,
       sum(CASE WHEN m.Status = 'R' THEN d.Amount ELSE 0 END) AS Revoked,
       sum(CASE WHEN m.Status = 'E' THEN d.Amount ELSE 0 END) AS Expired,
       sum(CASE WHEN m.Status = 'P' THEN d.Amount ELSE 0 END) AS Paid
    FROM tbCashChargeSlipMaster m
    JOIN tbCashChargeSlipDetail d ON d.SlipNum = m.SlipNum
    WHERE m.SlipNum = ?1
    GROUP BY m.SlipNum;
