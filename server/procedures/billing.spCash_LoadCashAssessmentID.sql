-- The identifier of the cash assessment just made for an item of a receipt:
-- the newest pending one for the receipt, hospital number, ID number,
-- revenue code and item.  Values in order: 1 receipt number, 2 hospital
-- number, 3 ID number, 4 revenue code, 5 item ID.  No row when none.
SELECT CAST(LineID AS text) AS AssessID
    FROM billing.tbCashAssessment
    WHERE RefNum = ?1 AND ifnull(HospNum, '') = ifnull(?2, '') AND ifnull(IDNum, '') = ifnull(?3, '')
      AND RevenueID = ?4 AND ifnull(ItemID, '') = ifnull(?5, '') AND ifnull(Status, '') = ''
    ORDER BY LineID DESC
    LIMIT 1;
