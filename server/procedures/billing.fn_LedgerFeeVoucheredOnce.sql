-- Scalar function, a rule of the books (spCash_LedgerCheck): a doctor's fee
-- is vouchered at most once, and a fee a voucher pays is given back by
-- nothing (1 the receipt): no fee of it stands on two vouchers not
-- recalled; a fee an assessment or a package carries keeps its item (the
-- line's other items may go back on their own); any other fee keeps its
-- line standing and holding at least the fee.  Most receipts pay no fee a
-- voucher names: that is asked first, of the receipt's own account lines
-- and the vouchers' fee-line index, before the fees' view is read.  What
-- breaks it, or Null.
SELECT CASE WHEN EXISTS (SELECT 1
                        FROM (SELECT 'I' || b.LineID AS FeeLine FROM tbBillDailyBill b WHERE b.RefNum = ?1
                              UNION ALL
                              SELECT 'O' || o.LineID FROM tbBillOpDailyOut o WHERE o.RefNum = ?1) f
                        JOIN tbBillRefundVoucher v
                          ON v.FeeLine = f.FeeLine AND v.FeeLine IS NOT NULL AND ifnull(v.Status, '') <> 'R')
THEN (SELECT group_concat(Breach, ', ')
      FROM (SELECT 'its fee ' || v.FeeLine || ' is paid by vouchers ' || group_concat(v.VoucherNum, ' and ') AS Breach
            FROM vwFeeVouchers v WHERE v.RefNum = ?1
            GROUP BY v.FeeLine HAVING count(*) > 1
            UNION ALL
            SELECT DISTINCT 'its line ' || h.LineID || ' paying the fee of voucher ' || v.VoucherNum
                   || CASE WHEN h.Closed THEN ' is cancelled'
                           WHEN v.CommunicationID IS NOT NULL THEN ' has the fee''s item given back'
                           ELSE ' is given back ' || printf('%.2f', h.GivenBack) END
            FROM vwFeeVouchers v
            JOIN vwHeldLines h ON h.RefNum = ?1 AND h.LineID = v.LineID
            WHERE v.RefNum = ?1
              AND (h.Closed
                   OR (v.CommunicationID IS NOT NULL
                       AND EXISTS (SELECT 1 FROM vwHeldItems i
                                   WHERE i.RefNum = ?1 AND i.CommunicationID = v.CommunicationID AND NOT i.Open))
                   OR (v.CommunicationID IS NULL AND round(h.GivenBack, 2) > 0
                       AND round(h.Held, 2) + 0.005
                           < round(IFNULL((SELECT sum(IFNULL(f.Amount, 0)) FROM vwFeeReceiptLines f
                                           WHERE f.RefNum = ?1 AND f.FeeLine = v.FeeLine), 0), 2)))))
END;
