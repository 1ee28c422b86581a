-- The card build file: card ID, name, active flag and withholding-tax
-- exemption, by card ID.
SELECT CAST(CardID AS INTEGER) AS CardID, Card AS CardName,
       CASE WHEN Status = 'A' THEN 1 ELSE 0 END AS Active, ifnull(WTaxExempt, 0) AS WTaxExempt
    FROM BUILD_FILE.tbCoCard ORDER BY CAST(CardID AS INTEGER);
