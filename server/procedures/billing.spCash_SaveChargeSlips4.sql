-- Stores one line of an official receipt (spCash_SaveReceiptLine) of no
-- edition: values 1 to 22 as it lists them.
EXEC spCash_SaveReceiptLine ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ''
