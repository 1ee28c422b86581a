-- The stock card that a revenue (department) code posts to.  No row when the
-- code has none; the program then takes the pharmacy's.
SELECT StockCardRevenueID AS RevenueID
    FROM billing.tbCashStockCardRevenue WHERE RevenueID = ?1;
