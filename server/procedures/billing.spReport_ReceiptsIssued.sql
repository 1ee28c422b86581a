-- The official receipts issued from the start of day 1 up to the date and
-- time 2 (a fraction of a second allowed: "23:59:59.99" takes in the whole
-- day), by collection date and then by the time each was saved: 3 collector
-- (empty: every collector).  One row per receipt as the daily receipts give
-- them, with the time it was saved.
SELECT r.RefNum, r.CollectionDate, strftime('%H:%M', m.TransDate) AS SavedAt, r.UserID, r.Shift, r.PaymentFrom,
        CASE WHEN r.IsVat THEN 'VAT' ELSE 'NON-VAT' END AS Series,
        r.Mark, r.ShownCash, r.ShownCheck, r.ShownCard, r.ShownTotal, r.Cash, r."Check", r.Card, r.Total, r.Receipts
    FROM vwReportReceipts r
    JOIN tbCashORMaster m ON m.RefNum = r.RefNum
    WHERE r.CutOffDate >= substr(todate(NULLIF(?1, '')), 1, 10)
      AND r.CutOffDate < substr(tsql_dateadd('day', 1, NULLIF(?2, '')), 1, 10)
      AND m.TransDate <= todate(?2)
      AND (IFNULL(?3, '') = '' OR r.UserID = ?3)
    ORDER BY r.UserID, r.RefNum, r.HandbackID;
