-- Uploads the doctors' bank report of a period (1 start and 2 end date, both
-- days included, 3 encoder, '' for all, 4 tax option 'W' or 'O') under the
-- DV batch key of 5 year, 6 month and 7 batch, joined as typed: one row per
-- doctor with the code at the bank, the account and the period's gross,
-- tax and net, as the bank reports list them (vwDoctorFees).  A key that already holds an
-- upload is refused: the window deletes the earlier one first, in the same
-- transaction, when the user agrees to replace it.
SELECT raise_error(50000, 'Batch ' || ifnull(?5, '') || ifnull(?6, '') || ifnull(?7, '') || ' is already uploaded.')
WHERE EXISTS (SELECT 1 FROM tbDoctorsReportUB WHERE Batch = ifnull(?5, '') || ifnull(?6, '') || ifnull(?7, ''));
INSERT INTO tbDoctorsReportUB (Batch, DVYear, DVMonth, DVBatch, StartDate, EndDate, Encoder, TaxOption, DoctorID,
    DoctorName, BankCode, BankAccount, FeeLines, Gross, Withholding, Net, UploadedAt)
SELECT ifnull(?5, '') || ifnull(?6, '') || ifnull(?7, ''), ?5, ?6, ?7, todate(?1), todate(?2), ifnull(?3, ''), ?4,
       DoctorID, max(DoctorName), max(BankCode), max(BankAccount), count(*), sum(Gross), sum(Withholding), sum(Net),
       datetime('now', 'localtime')
FROM (
    SELECT coalesce(d.DoctorID, f.ItemID) AS DoctorID,
           CASE WHEN d.DoctorID IS NULL THEN ifnull(f.ItemID, '')
                ELSE 'DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') END AS DoctorName,
           ifnull(d.DoctorCode, '') AS BankCode, ifnull(d.BankAccount, '') AS BankAccount,
           f.Gross, f.Withholding, f.Net
    FROM vwDoctorFees f
    LEFT JOIN BUILD_FILE.tbCoDoctor d
           ON d.DoctorID = coalesce((SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorID = f.ItemID),
                                    (SELECT x.DoctorID FROM BUILD_FILE.tbCoDoctor x WHERE x.DoctorCode = f.ItemID LIMIT 1))
    WHERE f.TransDate >= substr(todate(?1), 1, 10) AND f.TransDate < date(todate(?2), '+1 day')
      AND (ifnull(?3, '') = '' OR f.UserID = ?3))
GROUP BY DoctorID
ORDER BY max(DoctorName), DoctorID;
