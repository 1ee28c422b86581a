-- The items of the other revenue sections (RevenueID is the section's revenue
-- code) with their rates for room classes A to E.
CREATE TABLE tbCoOtherRevenue (
    RevenueID varchar(10) NOT NULL,
    ItemID varchar(20) NOT NULL,
    OtherRevenue varchar(100),
    RateA money DEFAULT 0,
    RateB money DEFAULT 0,
    RateC money DEFAULT 0,
    RateD money DEFAULT 0,
    RateE money DEFAULT 0,
    PRIMARY KEY (RevenueID, ItemID)
);
