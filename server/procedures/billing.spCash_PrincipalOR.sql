-- The figures of one principal OR (1 principal OR number) for its listing,
-- answered as output values: the remitting user (Null when the principal OR
-- is not known at all), the cash and check collected, for each batch the
-- receipt series (first - last), amount and count, and the total.
-- Cancelled receipts do not count.  The receipts' tenders are what was
-- received and their amounts what they hold now: what was handed back of
-- them (tbCashRefunds), always in cash, comes off the cash.
SELECT
    COALESCE((SELECT UserID FROM tbCashPrincipalOR WHERE PrincipalOR = ?1),
             (SELECT UserID FROM tbCashORMaster WHERE PrincipalOR = ?1 ORDER BY RefNum LIMIT 1)) AS UserID,
    (SELECT total(CashAmount) FROM tbCashORMaster WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C')
        - (SELECT total(h.Amount) FROM tbCashORMaster m JOIN tbCashRefunds h ON h.RefNum = m.RefNum
           WHERE m.PrincipalOR = ?1 AND IFNULL(m.Status, '') <> 'C') AS CashAmount,
    (SELECT total(CheckAmount) FROM tbCashORMaster WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C') AS CheckAmount,
    (SELECT min(RefNum) || ' - ' || max(RefNum) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '1') AS BatchSeries1,
    (SELECT min(RefNum) || ' - ' || max(RefNum) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '2') AS BatchSeries2,
    (SELECT total(Amount) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '1') AS BatchAmount1,
    (SELECT total(Amount) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '2') AS BatchAmount2,
    (SELECT total(Amount) FROM tbCashORMaster WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C') AS Amount,
    (SELECT count(*) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '1') AS BatchCount1,
    (SELECT count(*) FROM tbCashORMaster
        WHERE PrincipalOR = ?1 AND IFNULL(Status, '') <> 'C' AND Batch = '2') AS BatchCount2;
