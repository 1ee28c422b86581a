-- The stock card a revenue (department) code posts to.
CREATE TABLE tbCashStockCardRevenue (
    RevenueID varchar(10) PRIMARY KEY,
    StockCardRevenueID varchar(10)
);
