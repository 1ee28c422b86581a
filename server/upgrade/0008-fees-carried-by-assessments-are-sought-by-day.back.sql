-- Back to version 7: the indexes of the fees assessments and packages
-- carry go; no row changes.  The program before reads its own views, which
-- the way back makes again from its copy.
-- The program of version 7 sees a refund voucher only on a fee line of its
-- own ("FP"), and a line's handback only through a line naming the doctor
-- as its item.  A voucher standing (not recalled) on a fee an assessment or
-- a package carries, or on a charge slip's fee, whose line of the receipt
-- names no item, would stop none of its handbacks: it would give the fee
-- back to the payor while the voucher pays it to the doctor.  Each such
-- voucher is named, with its receipt and doctor, and the way back refused
-- before anything is taken away.
SELECT raise_error(Said || ': the program of version 7 does not see a voucher on such a fee and would give the fee '
                   || 'back to the payor while the voucher pays it to the doctor. Recall each voucher that is not '
                   || 'released in Refund to Doctors (File, "Recall Voucher Number"), then run cashier --way-back '
                   || 'again; a released voucher has been paid to its doctor and is never recalled')
FROM (SELECT group_concat(Said, '; ') AS Said
      FROM (SELECT 'refund voucher ' || v.VoucherNum
                   || CASE WHEN v.ReleaseDate IS NOT NULL THEN ' (released)' ELSE '' END
                   || ' pays ' || coalesce('DR. ' || ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, ''),
                                           ifnull(v.DoctorID, ''))
                   || ' ' || CASE WHEN v.FeeAmount < 0 THEN '-' ELSE '' END
                   || printf('%,d.%02d', CAST(round(abs(ifnull(v.FeeAmount, 0)) * 100) AS INTEGER) / 100,
                             CAST(round(abs(ifnull(v.FeeAmount, 0)) * 100) AS INTEGER) % 100)
                   || ' for the fee on ' || ifnull(f.RefNum, '')
                   || CASE WHEN f.TransCode = 'FP' THEN ' of charge slip ' ELSE ' carried by ' END
                   || ifnull(f.ChargeSlip, '') AS Said
            FROM billing.tbBillRefundVoucher v
            JOIN (SELECT s.VoucherNum, b.RefNum, b.TransCode, b.ChargeSlip
                  FROM billing.tbBillRefundVoucher s
                  JOIN billing.tbBillDailyBill b ON b.LineID = CAST(substr(s.FeeLine, 2) AS INTEGER)
                  WHERE substr(s.FeeLine, 1, 1) = 'I'
                  UNION ALL
                  SELECT s.VoucherNum, b.RefNum, b.TransCode, b.ChargeSlip
                  FROM billing.tbBillRefundVoucher s
                  JOIN billing.tbBillOpDailyOut b ON b.LineID = CAST(substr(s.FeeLine, 2) AS INTEGER)
                  WHERE substr(s.FeeLine, 1, 1) = 'O') f
              ON f.VoucherNum = v.VoucherNum
            LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = v.DoctorID
            WHERE ifnull(v.Status, '') <> 'R'
              AND (f.TransCode IS NOT 'FP'
                   OR (ifnull(f.ChargeSlip, '') <> ''
                       AND EXISTS (SELECT 1 FROM billing.tbCashChargeSlips l
                                   WHERE l.RefNum = f.RefNum AND l.ChargeSlip = f.ChargeSlip
                                     AND ifnull(l.ItemID, '') = ''
                                     AND ifnull(l.TransactionType, '') NOT IN ('REVERSAL', 'ADJUSTMENT', 'REFUND'))))
            ORDER BY v.VoucherNum))
WHERE Said IS NOT NULL;
DROP INDEX billing.ixtbBillDailyBillCarriedFee;
DROP INDEX billing.ixtbBillOpDailyOutCarriedFee;
