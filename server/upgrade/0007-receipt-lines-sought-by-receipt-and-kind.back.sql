-- Back to version 6: the account lines' receipt indexes as they were; no
-- row changes.
DROP INDEX billing.ixtbBillDailyBillRef;
CREATE INDEX billing.ixtbBillDailyBillRef ON tbBillDailyBill (RefNum);
DROP INDEX billing.ixtbBillOpDailyOutRef;
CREATE INDEX billing.ixtbBillOpDailyOutRef ON tbBillOpDailyOut (RefNum);
