-- The lines of the credit memos (1 'CM') or refund vouchers (1 'RV') made
-- from 2 to 3, both date and time (the end given as "MM/dd/yyyy
-- 23:59:59.99" takes in the whole end day), by the collection date each memo
-- was processed on, never by the date of the receipt it returns to.  One row
-- per returned item.
SELECT CMNumber, strftime('%m/%d/%Y', CutOffDate) AS MemoDate, RefNum, PatientName, ItemID, Description,
        Quantity, CAST(IFNULL(Amount, 0) AS REAL) AS Amount, UserID
    FROM tbCashCreditMemo
    WHERE CutOffDate >= todate(NULLIF(?2, ''))
      AND CutOffDate <= todate(NULLIF(?3, ''))
      AND CMNumber LIKE ?1 || '%'
    ORDER BY CutOffDate, CMNumber, LineID;
