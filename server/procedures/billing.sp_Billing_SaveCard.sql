-- Stores a card (1 card ID, 0 for a new card; 2 name; 3 '1' active; 4 '1'
-- exempt from withholding tax).  A new card takes the next ID, written with
-- two digits as the file's IDs are; an unknown ID is refused.
SELECT raise_error(50000, 'Card not found.')
    WHERE CAST(?1 AS INTEGER) <> 0
      AND NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoCard WHERE CAST(CardID AS INTEGER) = CAST(?1 AS INTEGER));
UPDATE BUILD_FILE.tbCoCard SET Card = ?2, Status = CASE WHEN ?3 = '1' THEN 'A' ELSE 'I' END,
       WTaxExempt = CASE WHEN ?4 = '1' THEN 1 ELSE 0 END
    WHERE CAST(?1 AS INTEGER) <> 0 AND CAST(CardID AS INTEGER) = CAST(?1 AS INTEGER);
INSERT INTO BUILD_FILE.tbCoCard (CardID, Card, Status, WTaxExempt)
    SELECT printf('%02d', ifnull((SELECT max(CAST(CardID AS INTEGER)) FROM BUILD_FILE.tbCoCard), 0) + 1), ?2,
           CASE WHEN ?3 = '1' THEN 'A' ELSE 'I' END, CASE WHEN ?4 = '1' THEN 1 ELSE 0 END
    WHERE CAST(?1 AS INTEGER) = 0;
