-- The official receipts of two number ranges, one row per receipt as the
-- daily receipts give them: 1 collector (empty: every collector), 2 shift
-- (empty: every shift), 3 and 4 the first and last non-VAT receipt, 5 and 6
-- the first and last VAT receipt.  A bound is "OR", the number (any width)
-- and, for the VAT range, the series' suffix; the numbers are compared as
-- numbers, so "OR01201" and "OR001201I" are the same receipt number.  Each
-- width a number may be written in is one range of the receipts' index.
-- A receipt's handbacks follow it as rows of cash handed back.
WITH bounds AS (
    SELECT 0 AS Vat, CAST(substr(?3, 3) AS INTEGER) AS First, CAST(substr(?4, 3) AS INTEGER) AS Last,
           '' AS Suffix
    UNION ALL
    SELECT 1, CAST(substr(?5, 3) AS INTEGER), CAST(substr(?6, 3) AS INTEGER), ltrim(substr(?5, 3), '0123456789')),
widths(Width) AS (VALUES (5), (6), (7), (8))
SELECT DISTINCT r.RefNum, r.HandbackID, r.CollectionDate, r.UserID, r.Shift, r.PaymentFrom,
        CASE WHEN r.IsVat THEN 'VAT' ELSE 'NON-VAT' END AS Series,
        r.Mark, r.ShownCash, r.ShownCheck, r.ShownCard, r.ShownTotal, r.Cash, r."Check", r.Card, r.Total, r.Receipts
    FROM bounds b CROSS JOIN widths w
    JOIN vwReportReceipts r
      ON r.RefNum >= 'OR' || printf('%0' || w.Width || 'd', b.First)
     AND r.RefNum < 'OR' || printf('%0' || w.Width || 'd', b.Last) || char(65535)
    WHERE b.First > 0 AND b.Last >= b.First
      AND length(r.RefNum) - 2 - length(ltrim(substr(r.RefNum, 3), '0123456789')) = w.Width
      AND CAST(substr(r.RefNum, 3) AS INTEGER) BETWEEN b.First AND b.Last
      AND r.IsVat = b.Vat
      AND (b.Suffix = '' OR substr(r.RefNum, -length(b.Suffix)) = b.Suffix)
      AND (IFNULL(?1, '') = '' OR r.UserID = ?1)
      AND (IFNULL(?2, '') = '' OR r.Shift = ?2)
      -- The same ranges again, written with the values alone: these reach
      -- inside the view and read the receipts' and handbacks' indexes by
      -- number (a range that names the bounds' rows is read after the view
      -- is built whole).
      AND ((r.RefNum >= 'OR' || printf('%05d', CAST(substr(?3, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%05d', CAST(substr(?4, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%06d', CAST(substr(?3, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%06d', CAST(substr(?4, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%07d', CAST(substr(?3, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%07d', CAST(substr(?4, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%08d', CAST(substr(?3, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%08d', CAST(substr(?4, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%05d', CAST(substr(?5, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%05d', CAST(substr(?6, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%06d', CAST(substr(?5, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%06d', CAST(substr(?6, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%07d', CAST(substr(?5, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%07d', CAST(substr(?6, 3) AS INTEGER)) || char(65535))
        OR (r.RefNum >= 'OR' || printf('%08d', CAST(substr(?5, 3) AS INTEGER))
           AND r.RefNum < 'OR' || printf('%08d', CAST(substr(?6, 3) AS INTEGER)) || char(65535)))
    ORDER BY Series, r.RefNum, r.HandbackID;
