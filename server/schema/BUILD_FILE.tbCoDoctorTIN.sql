-- The doctor's taxpayer identification number, which the withholding-tax
-- lists and the year-end alphalists carry.
ALTER TABLE tbCoDoctor ADD COLUMN TIN varchar(20);
