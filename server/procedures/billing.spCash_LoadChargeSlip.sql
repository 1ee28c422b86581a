-- The items of an open charge slip (1 slip number), in the order issued,
-- with the slip's header on every row and the ledger values of each item's
-- revenue code.  No rows when the slip is unknown or not open.
SELECT m.Name AS Name, d.Description AS Description, ifnull(m.AccountCode, r.AccountCode) AS AccountCode,
       m.IDNum AS IDNum, m.DepartmentID AS DepartmentID,
       d.RevenueID AS RevenueID, d.ItemID AS ItemID, d.Quantity AS Quantity, d.Amount AS Amount,
       r.DRCR AS DRCR, r.LGRP AS LGRP, r.RWith AS RWith, d.RequestDocID AS RequestDocID,
       r.LocationID AS LocationID, d.Communication AS Communication, m.HospNum AS Hospnum,
       d.QFSProc AS QFSProc, d.SeniorRate AS SeniorRate
    FROM tbCashChargeSlipMaster m
    JOIN tbCashChargeSlipDetail d ON d.SlipNum = m.SlipNum
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = d.RevenueID
    WHERE m.SlipNum = ?1 AND ifnull(m.Status, '') = ''
    ORDER BY d.LineID;
