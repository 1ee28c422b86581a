-- Hands the cash receipts of one collection date (1) to the accounting
-- books: one line per official receipt of the day in the cash receipts book
-- (cancelled and temporary receipts left out, but for the cash a cancelled
-- receipt paid out in handbacks on later days), as it was received, and one
-- line per handback made on the day, as cash handed back (its amount
-- negated, vwReportReceipts), so that a handback made on a later day reaches
-- the books on that day and the day handed over earlier stays as it was.
-- The day is marked taken in the accounting link (type 'CR', Status 'T').
-- A day already taken is refused, so that no receipt reaches the books
-- twice. It writes the accounting database alone, so the hand-over is kept
-- whole or not at all.
SELECT raise_error(50080, 'The cash receipts of ' || ?1 || ' have already been entered in the books.')
    WHERE EXISTS (SELECT 1 FROM accounting.tbAcctgLink
                  WHERE BatchDate = todate(?1) AND BatchType = 'CR' AND Status IS NOT NULL);
INSERT INTO accounting.tbAcctgCashReceipts (BatchDate, RefNum, UserID, PaymentFrom, Amount, CashAmount, CheckAmount,
    CardAmount)
SELECT todate(?1), RefNum, UserID, PaymentFrom, Total, Cash, "Check", Card
    FROM vwReportReceipts
    WHERE CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?1, '')), 1, 10)
      AND (Mark <> 'CANCELLED' OR Total <> 0)
    ORDER BY RefNum, HandbackID;
UPDATE accounting.tbAcctgLink SET Status = 'T', PostedAt = tsql_getdate()
    WHERE BatchDate = todate(?1) AND BatchType = 'CR';
INSERT INTO accounting.tbAcctgLink (BatchDate, BatchType, Status, PostedAt)
SELECT todate(?1), 'CR', 'T', tsql_getdate()
    WHERE NOT EXISTS (SELECT 1 FROM accounting.tbAcctgLink WHERE BatchDate = todate(?1) AND BatchType = 'CR');
