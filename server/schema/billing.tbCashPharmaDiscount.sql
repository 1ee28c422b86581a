-- The pharmacy discount recorded for a patient at the cashier ("Cash and Card
-- Discount"): one row per patient number, the last amount saved.  Posted and
-- ControlNum are set when the discount is posted to the patient's charges.
CREATE TABLE tbCashPharmaDiscount (
    IDNum varchar(20) PRIMARY KEY,
    Amount money DEFAULT 0,
    GrossAmount money DEFAULT 0,    -- the pharmacy charges the discount is on
    PHIC money DEFAULT 0,           -- the part borne by PhilHealth
    UserID varchar(30),
    EntryDate datetime,
    Posted bit DEFAULT 0,
    ControlNum varchar(20)
);
