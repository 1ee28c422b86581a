-- A credit revenue (account code "C"): a typed cash line under it takes off
-- the receipt's total, as an advance already paid does.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, AccountCode, GroupCode, RWith, DRCR, LocationID, LGRP, CashierActive, VAT)
VALUES ('AP', 'LESS: ADVANCE PAYMENT', 'C', 'OTH', 'N', 'DR', '', 'R', 'Y', 0);
