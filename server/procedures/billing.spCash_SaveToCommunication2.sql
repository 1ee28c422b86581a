-- The request to the department that performs a paid exam or item.  Values
-- in order: 1 department code, 2 receipt number, 3 patient name, 4 gross
-- amount, 5 quantity, 6 assessing user, 7 item ID, 8 source ID, 9 requesting
-- doctor, 10 assessment ID, 11 hospital number, 12 discount code, 13 net.
INSERT INTO billing.tbCashCommunication (RevenueID, RefNum, PatientName, Amount, Quantity, AssessUserID,
    ItemID, SourceID, RequestDocID, AssessID, HospNum, DiscountCode, NetAmount, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, tsql_getdate());
