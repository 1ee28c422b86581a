-- Scalar function, the handbacks' part of a rule of the books
-- (fn_LedgerHandbackShift, which asks it only of a receipt with a
-- handback): each handback of the receipt (1 the receipt) names its
-- cashier, shift and collection date, and the lines it wrote name its
-- cashier.  What breaks it, or Null.
SELECT group_concat(Breach, ', ')
FROM (SELECT 'its handback ' || r.RefundID || ' names no '
             || CASE WHEN IFNULL(r.UserID, '') = '' THEN 'cashier'
                     WHEN IFNULL(r.Shift, '') = '' THEN 'shift' ELSE 'collection date' END AS Breach
      FROM tbCashRefunds r
      WHERE r.RefNum = ?1
        AND (IFNULL(r.UserID, '') = '' OR r.CutOffDate IS NULL
             OR (IFNULL(r.Shift, '') = ''
                 AND EXISTS (SELECT 1 FROM tbCashORMaster m WHERE m.RefNum = ?1 AND IFNULL(m.Shift, '') <> '')))
      UNION ALL
      SELECT DISTINCT 'its handback ' || r.RefundID || ' wrote line ' || l.LineID || ' under cashier '
             || IFNULL(l.UserID, '')
      FROM tbCashRefunds r
      JOIN tbCashChargeSlips l ON l.HandbackID = r.RefundID
      WHERE r.RefNum = ?1 AND IFNULL(l.UserID, '') <> IFNULL(r.UserID, ''));
