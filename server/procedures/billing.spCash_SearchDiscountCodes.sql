-- Discount codes: the revenue codes of the discount class, active at the
-- cashier (1 mode, 2 code; spCash_SearchRevenueCodes).
EXEC spCash_SearchRevenueCodes ?1, ?2, 1
