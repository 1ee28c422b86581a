-- The ZEL hospital's variant of spCash_SaveDumpTableVESK: the same 17 values,
-- the same row.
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
