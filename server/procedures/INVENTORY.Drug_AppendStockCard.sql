-- A drug's stock-card movement (posting a temporary receipt as an OR moves it
-- back under the PR number and again under the OR number).  Values in order:
-- 1 stock location, 2 "CASH", 3 source, 4 item, 5 time stamp, 6 stock
-- location, 7 reference number, 8 signed quantity, 9 unit cost, 10 amount,
-- 11 first line text, 12 (empty), 13 second line text, 14 "D", 15 (empty),
-- 16 location ID, 17 (empty), 18 "OPD", 19 (empty), 20 third line text,
-- 21 "O", 22 to 25 (fixed).  A movement out of a receipt's sale (a negative
-- quantity under a receipt that sold the item on the slip of value 20: the
-- temporary receipt's goods moving to the OR it is posted as) names the sale
-- row it gives back (vwGoodsOut).
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum,
    Quantity, UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status,
    Discounted, DiscountAmount, PostedBy, SaleID)
VALUES (?1, ?2, ?3, ?4, todate(?5), ?6, ?7, ?8, ?9, ?10, ?11, ?13, ?14, ?16, ?18, ?20, ?21,
    0, 0, 'Drug_AppendStockCard',
    (SELECT g.SaleID FROM INVENTORY.vwGoodsOut g
     WHERE g.RefNum = ?7 AND g.ItemID = ?4 AND g.ChargeSlip = IFNULL(?20, '') AND CAST(?8 AS REAL) < 0));
