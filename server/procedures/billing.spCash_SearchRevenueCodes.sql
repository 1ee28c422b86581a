-- Revenue codes active at the cashier (1 mode, 2 code), 3 1 for those of
-- the discount class, 0 for the others.  Modes as in
-- spCash_SearchAccountCodes: '1' exact, '2' RecCount of the codes or names
-- that begin with the text, '0' their list, name first and code second.
-- Called through its entry points, spCash_SearchDiscountCodes and
-- spCash_SearchRevenueOtherCharges.
WITH m AS (
    SELECT ItemName AS Revenue, RevenueID, RWith AS WithItems, AccountCode, GroupCode FROM BUILD_FILE.tbCoRevenueCode
    WHERE upper(ifnull(CashierActive, '')) = 'Y' AND (upper(ifnull(LGRP, '')) = 'D') = ?3
      AND ((?1 = '1' AND RevenueID = ?2)
        OR (?1 <> '1' AND (RevenueID LIKE ifnull(?2, '') || '%' OR ItemName LIKE ifnull(?2, '') || '%'))))
SELECT * FROM (
    SELECT Revenue, RevenueID, WithItems, AccountCode, GroupCode, NULL AS RecCount FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, (SELECT count(*) FROM m) WHERE ?1 = '2')
ORDER BY Revenue;
