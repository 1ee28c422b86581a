-- The card payments of the day's official receipts: 1 collection date, 2
-- collector (empty: every collector), 3 shift (empty: every shift).  A card
-- payment of a cancelled receipt counts 0 in Amount.
EXEC spReport_DailyTenders ?1, ?2, ?3, 'CARD'
