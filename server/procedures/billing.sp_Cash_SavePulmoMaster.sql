-- The pulmonary master entry of an item a receipt pays, made once however
-- often the item is sent.  Value: 1 the item's reference (the save sends its
-- assessment item ID).
INSERT OR IGNORE INTO billing.tbCashDepartmentMaster (Master, RefNum, TransDate)
VALUES ('PULMO', ?1, tsql_getdate());
