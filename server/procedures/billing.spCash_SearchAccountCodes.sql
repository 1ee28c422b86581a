-- Payment codes (1 mode, 2 code).  Mode '1': the code exactly; '2': one row
-- whose RecCount counts the codes or descriptions that begin with the text;
-- '0': those codes, description first and code second, for the pick list.
-- A procedure here answers in one shape whatever the mode: RecCount, last,
-- is filled by the count only.
WITH m AS (
    SELECT PaymentDesc, PaymentID, AccountCode, RevenueID, WithSubCode FROM BUILD_FILE.tbCoPaymentType
    WHERE (?1 = '1' AND PaymentID = ?2)
       OR (?1 <> '1' AND (PaymentID LIKE ifnull(?2, '') || '%' OR PaymentDesc LIKE ifnull(?2, '') || '%')))
SELECT * FROM (
    SELECT PaymentDesc, PaymentID, AccountCode, RevenueID, WithSubCode, NULL AS RecCount FROM m WHERE ?1 <> '2'
    UNION ALL
    SELECT NULL, NULL, NULL, NULL, NULL, (SELECT count(*) FROM m) WHERE ?1 = '2')
ORDER BY PaymentDesc;
