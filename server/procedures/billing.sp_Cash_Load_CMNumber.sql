-- One credit advice by its number: its payee, revenue and record status
-- ('P' once processed), one row per line of the advice.
SELECT CANumber, Payee, RevenueID, RecordStatus
    FROM tbCashCreditAdvice
    WHERE CANumber = ?1
    ORDER BY LineID;
