-- The charge slips paid by a temporary receipt become the official
-- receipt's once it is posted: 1 PR number, 2 OR number, 3 user.
UPDATE tbCashChargeSlipMaster SET RefNum = ?2 WHERE RefNum = ?1;
