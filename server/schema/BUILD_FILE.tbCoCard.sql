-- The cards a payment can be made with (card build file). Status 'A': active.
CREATE TABLE tbCoCard (
    CardID varchar(10) PRIMARY KEY,
    Card varchar(50),
    Status varchar(1),
    WTaxExempt bit DEFAULT 0    -- payments by this card carry no withholding tax
);
