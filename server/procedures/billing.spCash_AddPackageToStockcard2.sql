-- A package put on the stock card.  Values in order: 1 package (item) code,
-- 2 stock location, 3 (empty), 4 patient ID number, 5 stock location,
-- 6 receipt number, 7 user, 8 account code, 9 "D", 10 (empty),
-- 11 location ID, 12 (empty), 13 amount, 14 (empty), 15 unit cost,
-- 16 and 17 (empty), 18 "OPD", 19 (empty), 20 quantity, 21 discounted flag.
-- The row carries the server time of the posting.
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, IDNum, AccountCode, PostedBy)
VALUES (?2, 'PACKAGE', '', ?1, tsql_getdate(), ?5, ?6, ?20, ?15, ?13, ?7, '', ?9, ?11, ?18, '', 'O',
    CASE WHEN ?21 = '1' THEN 1 ELSE 0 END, 0, ?4, ?8, 'spCash_AddPackageToStockcard2');
