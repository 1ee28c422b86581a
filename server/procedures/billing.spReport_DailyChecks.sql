-- The checks received on the day's official receipts: 1 collection date, 2
-- collector (empty: every collector), 3 shift (empty: every shift).  A check
-- of a cancelled receipt counts 0 in Amount.
EXEC spReport_DailyTenders ?1, ?2, ?3, 'CHECK'
