-- The title a buffered receipt prints under, from its number: a temporary
-- receipt (a PR number) must not pass for an official receipt on paper.
ALTER TABLE tbCashDumpOR ADD COLUMN ReceiptTitle varchar(20)
    GENERATED ALWAYS AS (CASE WHEN upper(substr(ltrim(IFNULL(RefNum, '')), 1, 2)) = 'PR' THEN 'TEMPORARY RECEIPT'
                              ELSE 'OFFICIAL RECEIPT' END) VIRTUAL;
