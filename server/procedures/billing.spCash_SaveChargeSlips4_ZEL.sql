-- Stores one line of an official receipt (spCash_SaveReceiptLine) for the
-- UVAK edition: its 22 values followed by the edition letter (23).
EXEC spCash_SaveReceiptLine ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23
