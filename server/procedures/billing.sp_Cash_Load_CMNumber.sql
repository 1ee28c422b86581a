-- One credit advice by its number: its payee, revenue and record status,
-- one row per line of the advice.  The advice is processed ('P' on every
-- row) once all its lines are (spCash_ProcessCMAdvise marks them one by
-- one), and open ('') while any line is still to be processed.
SELECT CANumber, Payee, RevenueID,
       CASE WHEN EXISTS (SELECT 1 FROM tbCashCreditAdvice o
                         WHERE o.CANumber = ?1 AND IFNULL(o.RecordStatus, '') <> 'P') THEN '' ELSE 'P' END
           AS RecordStatus
    FROM tbCashCreditAdvice
    WHERE CANumber = ?1
    ORDER BY LineID;
