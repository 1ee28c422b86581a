-- The lines of one official receipt (1 receipt number), in the order stored:
-- item (or revenue) code, particulars and net amount.
SELECT COALESCE(NULLIF(ItemID, ''), RevenueID) AS Code, Particulars AS Description, NetAmount AS Amount
    FROM tbCashChargeSlips WHERE RefNum = ?1 ORDER BY LineID;
