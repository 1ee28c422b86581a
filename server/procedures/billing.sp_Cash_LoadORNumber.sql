-- One stored receipt (official or temporary) by its number: its status
-- ('C' cancelled, 'P' a temporary receipt posted as an OR), amount, collection
-- date and payor.
SELECT RefNum, Status, Amount, CutOffDate, PaymentFrom, IDNum, Hospnum
    FROM tbCashORMaster
    WHERE RefNum = ?1;
