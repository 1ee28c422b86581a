-- The nuclear medicine master entry of a receipt, made once however many of its
-- items the receipt pays.  Value: 1 receipt number.
INSERT OR IGNORE INTO billing.tbCashDepartmentMaster (Master, RefNum, TransDate)
VALUES ('NUCLEAR', ?1, tsql_getdate());
