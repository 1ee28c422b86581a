-- The ZEL hospital's variant of spCash_SaveDumpTableVESK: the same 17 values,
-- the same row.
EXEC spCash_SaveDumpTableVESK ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17
