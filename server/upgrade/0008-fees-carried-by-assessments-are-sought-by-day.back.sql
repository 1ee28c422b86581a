-- Back to version 7: the indexes of the fees assessments and packages
-- carry go; no row changes.  The program before reads its own views, which
-- the way back makes again from its copy.
DROP INDEX billing.ixtbBillDailyBillCarriedFee;
DROP INDEX billing.ixtbBillOpDailyOutCarriedFee;
