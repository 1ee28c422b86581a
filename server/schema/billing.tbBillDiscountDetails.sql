-- Discounts posted on a patient's charges, one row per posting and
-- department, under the control number of the posting.
CREATE TABLE tbBillDiscountDetails (
    LineID integer PRIMARY KEY AUTOINCREMENT,
    IDNum varchar(20),
    DiscountType varchar(10),
    Department varchar(30),
    Amount money,
    GrossAmount money,
    ControlNum varchar(20),
    PHIC money,
    RevenueID varchar(10),
    PostedAt datetime
);
