-- Scalar function, the fees' part of a rule of the books
-- (fn_LedgerFeeVoucheredOnce, which asks it only of a receipt paying a fee
-- that a voucher names): no fee of the receipt (1 the receipt) stands on
-- two vouchers not recalled, and none a voucher pays is given back: a fee
-- an assessment or a package carries keeps its item, any other fee keeps
-- its line standing and holding at least the fee.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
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
                                     WHERE f.RefNum = ?1 AND f.FeeLine = v.FeeLine), 0), 2))));
