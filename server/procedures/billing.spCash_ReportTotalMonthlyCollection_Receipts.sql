-- Prepares the receipts used in a month (1, its first day) for
-- spCash_GetReceipts: per series of official receipts (their numbers' letters
-- after the digits), the first and the last number used, cancelled ones
-- included, as "first - last", the series joined with ", "; temporary
-- receipts left out. Empty text for a month without receipts. The row is
-- the calling program's (APP_NAME()): another terminal's month stays its own.
DELETE FROM tbCashMonthlyReceipts WHERE ProgramKey = APP_NAME();
INSERT INTO tbCashMonthlyReceipts (ProgramKey, ReportMonth, Receipts)
SELECT APP_NAME(), todate(?1), IFNULL(group_concat(Used, ', '), '')
    FROM (SELECT CASE WHEN MIN(RefNum) = MAX(RefNum) THEN MIN(RefNum) ELSE MIN(RefNum) || ' - ' || MAX(RefNum) END AS Used
            FROM tbCashORMaster
            WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
              AND CutOffDate < substr(tsql_dateadd('month', 1, NULLIF(?1, '')), 1, 10)
              AND RefNum LIKE 'OR%'
            GROUP BY ltrim(substr(RefNum, 3), '0123456789'), length(RefNum)
            ORDER BY MIN(RefNum));
