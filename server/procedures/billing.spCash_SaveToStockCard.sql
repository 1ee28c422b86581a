-- A stock item sold (or, with a negative quantity, returned) on a receipt.
-- Values in order: 1 stock-card revenue, 2 (empty), 3 source, 4 item ID,
-- 5 time stamp, 6 stock-card revenue, 7 receipt number, 8 signed quantity,
-- 9 unit cost, 10 amount, 11 user, 12 (empty), 13 discount code, 14 "D",
-- 15 (empty), 16 location ID, 17 (empty), 18 "OPD", 19 (empty),
-- 20 slip reference, 21 "O", 22 to 25 (fixed), 26 discounted flag,
-- 27 second amount.
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, PostedBy)
VALUES (?1, ?2, ?3, ?4, todate(?5), ?6, ?7, ?8, ?9, ?10, ?11, ?13, ?14, ?16, ?18, ?20, ?21,
    CASE WHEN ?26 = '1' THEN 1 ELSE 0 END, ?27, 'spCash_SaveToStockCard');
