-- Revenue codes a cashier may charge as other charges: active at the
-- cashier and not a discount class (1 mode, 2 code; spCash_SearchRevenueCodes).
EXEC spCash_SearchRevenueCodes ?1, ?2, 0
