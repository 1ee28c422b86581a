-- Whether a receipt may still be adjusted line by line (1 receipt number):
-- one row unless the receipt is stored cancelled or, a temporary receipt,
-- applied to an official receipt (Status "P"), whose money is that
-- receipt's tender.  A number not on file answers a row too, so that the
-- look-up that follows says it is not found.
SELECT RefNum FROM tbCashORMaster WHERE RefNum = ?1 AND IFNULL(Status, '') NOT IN ('C', 'P')
UNION ALL
SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = ?1);
