-- The pending items of a cash assessment (1 assessment number), in the order
-- assessed, with the assessment's header values on every row and the ledger
-- values of each item's revenue code.
SELECT a.PayorName AS Name, a.Description AS Description, ifnull(a.AccountCode, r.AccountCode) AS AccountCode,
       a.IDNum AS IDNum, a.DepartmentID AS DepartmentID, ifnull(a.CreditTrans, 'N') AS CreditTrans,
       a.OriginalSlip AS OriginalSlip, a.PackageCode AS PackageCode, a.CheckerID AS CheckerID,
       a.AssessUserID AS AssessUserID, a.CardNum AS CardNum, a.CardTypeID AS CardTypeID,
       a.RevenueID AS RevenueID, a.ItemID AS ItemID, a.Quantity AS Quantity, a.Amount AS Amount,
       r.DRCR AS DRCR, r.LGRP AS LGRP, r.RWith AS RWith, a.LineID AS AssessID, a.RequestDocID AS RequestDocID,
       r.LocationID AS LocationID, a.Communication AS Communication, a.HospNum AS Hospnum,
       a.QFSProc AS QFSProc, a.CardDiscount AS CardDiscount, a.CashPrice AS CashPrice,
       a.ManuGross AS ManuGross, a.ManuDiscount AS ManuDiscount,
       a.Discount AS Discount, a.DiscountName AS DiscountName, a.DiscountType AS DiscountType
    FROM tbCashAssessment a
    LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = a.RevenueID
    WHERE a.RefNum = ?1 AND ifnull(a.Status, '') = ''
    ORDER BY a.LineID;
