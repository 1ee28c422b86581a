-- Cancels (2 = '0') or adjusts (2 = '1') a card transaction: 1 transaction
-- number.  Kept and marked cancelled ("C", the kind "C" or "A"); one not on
-- file or already cancelled is refused.  A transaction whose lines were all
-- given back already (credit memos of its items), whose card payment was
-- returned with them, is refused before this by spCash_RefuseNothingLeft,
-- which the posting sends first as every whole handback does.
SELECT raise_error(50012, 'Card transaction ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashCardMaster WHERE RefNum = ?1);
SELECT raise_error(50013, 'Card transaction ' || ?1 || ' is already cancelled.')
    WHERE EXISTS (SELECT 1 FROM tbCashCardMaster WHERE RefNum = ?1 AND Status = 'C');
UPDATE tbCashCardMaster SET Status = 'C', CancelKind = CASE WHEN ?2 = '1' THEN 'A' ELSE 'C' END,
    CancelDate = tsql_getdate()
    WHERE RefNum = ?1;
