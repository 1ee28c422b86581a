-- A receipt's principal OR and batch saved back to its header.  Values:
-- 1 receipt number, 2 principal OR, 3 batch.  A receipt not on file is
-- refused rather than left unchanged in silence.
SELECT raise_error(50020, 'Receipt ' || ?1 || ' is not on file.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
UPDATE tbCashORMaster SET PrincipalOR = ?2, Batch = ?3 WHERE RefNum = ?1;
