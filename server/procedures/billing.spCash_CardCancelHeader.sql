-- Cancels (2 = '0') or adjusts (2 = '1') a card transaction: 1 transaction
-- number.  Kept and marked cancelled ("C", the kind "C" or "A"); one not on
-- file or already cancelled is refused.
SELECT raise_error(50012, 'Card transaction ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashCardMaster WHERE RefNum = ?1);
SELECT raise_error(50013, 'Card transaction ' || ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashCardMaster WHERE RefNum = ?1 AND Status = 'C');
-- Nothing is cancelled of a transaction whose lines were all given back
-- already (credit memos of its items): its card payment was returned with
-- them, and a cancellation would take it out of its batch once more.
SELECT raise_error(50061, 'Nothing of ' || ?1 || ' is left to give back.')
    WHERE tsql_udf('billing', 'fn_NothingLeft', ?1) = 1;
UPDATE tbCashCardMaster SET Status = 'C', CancelKind = CASE WHEN ?2 = '1' THEN 'A' ELSE 'C' END,
    CancelDate = tsql_getdate()
    WHERE RefNum = ?1;
