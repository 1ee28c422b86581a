-- Scalar function, a rule of the books (spCash_LedgerCheck): a doctor's fee
-- is vouchered at most once, and a fee a voucher pays is given back by
-- nothing (1 the receipt): no fee of it stands on two vouchers not
-- recalled, and the line paying a vouchered fee is neither given back nor
-- cancelled.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its fee ' || v.FeeLine || ' is paid by vouchers ' || group_concat(v.VoucherNum, ' and ') AS Breach
      FROM vwFeeVouchers v WHERE v.RefNum = ?1
      GROUP BY v.FeeLine HAVING count(*) > 1
      UNION ALL
      SELECT DISTINCT 'its line ' || h.LineID || ' paying the fee of voucher ' || v.VoucherNum
             || CASE WHEN h.Closed THEN ' is cancelled' ELSE ' is given back ' || printf('%.2f', h.GivenBack) END
      FROM vwFeeVouchers v
      JOIN vwHeldLines h ON h.RefNum = ?1 AND h.LineID = v.LineID
      WHERE v.RefNum = ?1 AND (h.Closed OR round(h.GivenBack, 2) > 0));
