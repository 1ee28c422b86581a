-- One stored receipt (official or temporary) by its number: its status
-- ('C' cancelled, 'P' a temporary receipt posted as an OR), amount, collection
-- date and payor.  The amount is what the receipt still holds: refunds and
-- line adjustments lower the receipt's own amount, its credit memos are
-- taken off here, so that a temporary receipt typed into a payment screen's
-- TR # box tenders no more than it holds.
SELECT RefNum, Status,
       Amount - (SELECT total(c.Amount) FROM tbCashCreditMemo c
                 WHERE c.RefNum = m.RefNum AND IFNULL(c.Status, '') <> 'C') AS Amount,
       CutOffDate, PaymentFrom, IDNum, Hospnum
    FROM tbCashORMaster m
    WHERE RefNum = ?1;
