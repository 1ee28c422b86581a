-- Social-service (MSS) classification discounts: one row per discount class,
-- keyed by the class as the cashier's list shows it ("RevenueID-ItemName").
-- The rates are multipliers of the gross amount (0.25 takes a quarter off):
-- Procedures2 for procedures, Supplies2 for supplies and stock items.
CREATE TABLE tbMSSClassification (
    Type varchar(110) PRIMARY KEY,
    Procedures2 real DEFAULT 0,
    Supplies2 real DEFAULT 0
);
