-- Records a patient's pharmacy discount (1 patient number, 2 amount, 3 the
-- cashier's employee code): the amount replaces the one recorded before and
-- waits to be posted.
INSERT INTO billing.tbCashPharmaDiscount (IDNum, Amount, UserID, EntryDate, Posted)
    VALUES (?1, CAST(?2 AS REAL), ?3, tsql_getdate(), 0)
    ON CONFLICT (IDNum) DO UPDATE SET Amount = excluded.Amount, UserID = excluded.UserID,
        EntryDate = excluded.EntryDate, Posted = 0, ControlNum = NULL;
