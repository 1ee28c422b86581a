-- Closes a temporary receipt (PR) applied to an official receipt: 1 PR number,
-- 2 user, 3 receipt number.  A PR that is not on file, or already cancelled
-- or applied, fails the call, so one PR is never applied twice.
SELECT raise_error(50002, 'Temporary receipt ' || ?1 || ' is not open.')
    WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1 AND IFNULL(Status, '') NOT IN ('C', 'P'));
UPDATE tbCashORMaster SET Status = 'P', AppliedOR = ?3, AppliedBy = ?2, AppliedDate = tsql_getdate()
    WHERE RefNum = ?1;
