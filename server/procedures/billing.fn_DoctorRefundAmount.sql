-- Scalar function: one amount of a doctor's refund voucher, computed as the
-- refund window computes it, in floating point with nothing rounded between
-- the steps.  1 the amount's name: 'ProfFee', 'HospShare', 'GrossRefund',
-- 'NetOfVat', 'Vat', 'WTax', 'NetOfTax', 'CapitalStock' or 'NetAmount';
-- 2 the professional fee; 3 PHIC's part of it; 4 the case type (Null or
-- empty is 'Private Case'; only 'Private Case' exactly keeps the hospital's
-- 20 % share); 5 VAT and 6 withholding tax as fractions, 7 capital stock in
-- percent.  Null amounts and rates count as 0; a VAT of -1 takes no VAT.
-- A fee that PHIC's part covers whole leaves the doctor nothing to be paid
-- here: the refund is 0.00 (no hospital share, no tax), never negative.
WITH a AS (
    SELECT ifnull(?2, 0) + 0.0 AS ProfFee, ifnull(?3, 0) + 0.0 AS PHIC,
           CASE WHEN ?4 IS NULL OR ?4 = '' COLLATE BINARY OR ?4 = 'Private Case' COLLATE BINARY THEN 0 ELSE 1 END
               AS Shared,
           ifnull(?5, 0) + 0.0 AS VatRate, ifnull(?6, 0) + 0.0 AS WTaxRate,
           ifnull(?7, 0) + 0.0 AS CapitalRate),
o AS (SELECT *, max(ProfFee - PHIC, 0.0) AS Owed FROM a),
b AS (SELECT *, CASE WHEN Shared = 1 THEN 0.2 * Owed ELSE 0.0 END AS HospShare FROM o),
c AS (SELECT *, Owed - HospShare AS GrossRefund FROM b),
d AS (SELECT *, CASE WHEN VatRate = 0 OR VatRate = -1 THEN GrossRefund ELSE GrossRefund / (1 + VatRate) END AS NetOfVat FROM c),
e AS (SELECT *, GrossRefund - NetOfVat AS Vat, WTaxRate * NetOfVat AS WTax FROM d),
f AS (SELECT *, GrossRefund - WTax AS NetOfTax FROM e),
g AS (SELECT *, CapitalRate / 100 * NetOfTax AS CapitalStock FROM f)
SELECT CASE ?1 WHEN 'ProfFee' THEN ProfFee WHEN 'HospShare' THEN HospShare WHEN 'GrossRefund' THEN GrossRefund
               WHEN 'NetOfVat' THEN NetOfVat WHEN 'Vat' THEN Vat WHEN 'WTax' THEN WTax WHEN 'NetOfTax' THEN NetOfTax
               WHEN 'CapitalStock' THEN CapitalStock WHEN 'NetAmount' THEN NetOfTax - CapitalStock END
FROM g;
