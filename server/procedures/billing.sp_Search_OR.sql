-- Doctors' official receipts (1 mode, 2 OR number): the professional-fee
-- lines that receipts paid to a doctor, one row per receipt and doctor.
-- Mode '1': the number exactly; '2': one row whose RecCount counts the
-- receipts whose number begins with the text; '0': those receipts, the
-- number first.  One shape for every mode: RecCount, last, is filled by the
-- count only.
-- Both ledgers are read through their receipt-number index: every mode's
-- receipts lie between the text's literal beginning and that followed by the
-- last character.
WITH fee AS (
    SELECT RefNum, IDNum, Payor, ItemID, Amount, TransDate, WTaxYN FROM tbBillDailyBill
        WHERE RefNum >= tsql_likeprefix(?2) AND RefNum < tsql_likeprefix(?2) || char(65535)
    UNION ALL
    SELECT RefNum, IDNum, Payor, ItemID, Amount, TransDate, WTaxYN FROM tbBillOpDailyOut
        WHERE RefNum >= tsql_likeprefix(?2) AND RefNum < tsql_likeprefix(?2) || char(65535)),
m AS (
    SELECT f.RefNum, d.DoctorID,
           ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') || ' ' || ifnull(d.MiddleName, '') AS DoctorName,
           max(f.IDNum) AS IDNum, max(f.Payor) AS Payor, sum(f.Amount) AS Amount, max(f.TransDate) AS TransDate,
           max(CASE WHEN upper(trim(ifnull(f.WTaxYN, ''))) IN ('Y', 'YES', '1', 'TRUE') THEN 1 ELSE 0 END) AS WTaxYN
    FROM fee f JOIN BUILD_FILE.tbCoDoctor d ON f.ItemID IN (d.DoctorCode, d.DoctorID)
    WHERE ifnull(f.RefNum, '') <> ''
      AND ((?1 = '1' AND f.RefNum = ?2) OR (?1 <> '1' AND f.RefNum LIKE ifnull(?2, '') || '%'))
    GROUP BY f.RefNum, d.DoctorID)
SELECT * FROM (
    SELECT RefNum, DoctorName, IDNum, Amount, TransDate, WTaxYN, Payor, DoctorID, NULL AS RecCount
        FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, (SELECT count(DISTINCT RefNum) FROM m) WHERE ?1 = '2')
ORDER BY RefNum;
