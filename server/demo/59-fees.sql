-- A pharmacy discount recorded at the cashier for the first in-patient, still
-- to be posted; a card exempt from withholding tax.
INSERT INTO billing..tbCashPharmaDiscount (IDNum, Amount, GrossAmount, PHIC, UserID) VALUES ('260001', 500, 6200, 0, '1001');
UPDATE BUILD_FILE..tbCoCard SET WTaxExempt = 1 WHERE CardID = '04';
