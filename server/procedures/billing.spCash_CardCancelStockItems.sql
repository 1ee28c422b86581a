-- Returns to stock what a card transaction took: each stock-card movement
-- of the transaction again with quantity and amount negated.  1 transaction
-- number.  Movements returned once are not returned again.
SELECT raise_error(50015, 'The stock of ' || ?1 || ' is already returned.')
    WHERE EXISTS (SELECT 1 FROM INVENTORY.tbStockCard WHERE RefNum = ?1 AND PostedBy = 'spCash_CardCancelStockItems');
INSERT INTO INVENTORY.tbStockCard (LocationCode, TransType, Source, ItemID, TransDate, RevenueID, RefNum, Quantity,
    UnitCost, Amount, UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted,
    DiscountAmount, IDNum, AccountCode, PostedBy)
SELECT LocationCode, TransType, Source, ItemID, tsql_getdate(), RevenueID, RefNum, -Quantity, UnitCost, -Amount,
    UserID, DiscountCode, DrCr, LocationID, PatientClass, ChargeSlip, Status, Discounted, -DiscountAmount, IDNum,
    AccountCode, 'spCash_CardCancelStockItems'
    FROM INVENTORY.tbStockCard WHERE RefNum = ?1 ORDER BY StockCardID;
