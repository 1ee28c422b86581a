-- Scalar function, a rule of the books (spCash_LedgerCheck): a doctor's fee
-- is vouchered at most once, and a fee a voucher pays is given back by
-- nothing (1 the receipt): no fee of it stands on two vouchers not
-- recalled; a fee an assessment or a package carries keeps its item (the
-- line's other items may go back on their own); any other fee keeps its
-- line standing and holding at least the fee.  Most receipts pay no fee a
-- voucher names: that is asked first, of the receipt's own account lines
-- and the vouchers' fee-line index, and only then are the fees read
-- (fn_LedgerVoucheredFees), whose views a connection prepares at their
-- first use only: a posting's connection of its own does not prepare them
-- for a receipt that pays no vouchered fee.  What breaks it, or Null.
SELECT CASE WHEN EXISTS (SELECT 1
                        FROM (SELECT 'I' || b.LineID AS FeeLine FROM tbBillDailyBill b WHERE b.RefNum = ?1
                              UNION ALL
                              SELECT 'O' || o.LineID FROM tbBillOpDailyOut o WHERE o.RefNum = ?1) f
                        JOIN tbBillRefundVoucher v
                          ON v.FeeLine = f.FeeLine AND v.FeeLine IS NOT NULL AND ifnull(v.Status, '') <> 'R')
THEN tsql_udf('billing', 'fn_LedgerVoucheredFees', ?1)
END;
