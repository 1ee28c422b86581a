-- The stock cards that the revenue codes post to: the pharmacy's (PH), the
-- pharmacy counter's (PC) and central supply's (CS).
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PH', 'PH');
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('PC', 'PC');
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('CS', 'CS');
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('MS', 'CS');
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('OR', 'CS');
INSERT INTO billing..tbCashStockCardRevenue (RevenueID, StockCardRevenueID) VALUES ('ER', 'CS');
