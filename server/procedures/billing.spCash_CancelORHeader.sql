-- The header of a receipt being cancelled (OR Cancellation's Cancel OR):
-- marked cancelled of the kind "C".  Values: 1 receipt number, 2 user.
EXEC spCash_MarkORHeaderCancelled ?1, ?2, 'C'
