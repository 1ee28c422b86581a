-- Writes the summary row of the receipt being printed into the print buffer.
-- Values: 1 user, 2 entry count, 3 account code, 4 particulars, 5 discount
-- shown (always 0.00), 6 total with two decimals, 7 receipt number, 8 amount
-- in words, 9 cash mark, 10 check mark, 11 card mark, 12 check number,
-- 13 bank (both sent empty), 14 total as a plain number, 15 VAT amount,
-- 16 VAT-exempt sales, 17 zero-rated sales (sent as 0).  The receipt's date
-- is the stored receipt's, or today for a receipt not stored yet.  A receipt
-- marked as paid by check prints its check: the number, bank and date come
-- from the stored receipt when the program sends none.
INSERT INTO tbCashDumpOR (userid, EntryCount, AccountCode, Particulars, Discount, Amount, RefNum, AmountInWords,
    CashMark, CheckMark, CardMark, CheckNumber, BankName, NetAmount, VATAmount, VATExemptSales, ZeroRatedSales, TransDate,
    CheckDate)
VALUES (?1, CAST(?2 AS INTEGER), ?3, ?4, CAST(?5 AS REAL), CAST(?6 AS REAL), ?7, ?8,
    ?9, ?10, ?11,
    COALESCE(NULLIF(?12, ''), (SELECT CheckNum FROM tbCashORMaster WHERE RefNum = ?7 AND ?10 = '*')),
    COALESCE(NULLIF(?13, ''), (SELECT Bank FROM tbCashORMaster WHERE RefNum = ?7 AND ?10 = '*')),
    CAST(?14 AS REAL), CAST(?15 AS REAL), CAST(?16 AS REAL), CAST(?17 AS REAL),
    COALESCE((SELECT TransDate FROM tbCashORMaster WHERE RefNum = ?7), tsql_getdate()),
    (SELECT CheckDate FROM tbCashORMaster WHERE RefNum = ?7 AND ?10 = '*'));
