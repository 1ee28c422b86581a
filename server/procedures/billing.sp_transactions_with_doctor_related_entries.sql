-- The lines on a patient's account with the doctors' fees charged to it
-- (1 the account's ID number; 2 '1' for the in-patient ledger, '2' for the
-- out-patient and walk-in ledger).  One row per line, as the receipts'
-- saves stored it: DRCR is the line's kind (C credit, D debit, P doctor's
-- fee), RevenueID its transaction code, Amount its amount.  Every fee charged
-- to the account (tbBillProfCharges) is a P row with its revenue code,
-- whichever ledger is asked for.
SELECT DRCR, RevenueID, Amount, RefNum, ItemID, TransDate FROM (
    SELECT LineKind AS DRCR, TransCode AS RevenueID, Amount, RefNum, ItemID, TransDate, 0 AS Part, LineID AS Seq
        FROM tbBillDailyBill WHERE ?2 = '1' AND IDNum = ?1
    UNION ALL
    SELECT LineKind, TransCode, Amount, RefNum, ItemID, TransDate, 0, LineID
        FROM tbBillOpDailyOut WHERE ?2 = '2' AND IDNum = ?1
    UNION ALL
    SELECT 'P', RevenueID, Amount, ChargeNum, DoctorCode, ChargeDate, 1, rowid
        FROM tbBillProfCharges WHERE ?2 IN ('1', '2') AND IDNum = ?1)
ORDER BY Part, Seq;
