-- The header of a receipt being adjusted (OR Cancellation's adjustments):
-- marked cancelled of the kind "A".  Values: 1 receipt number, 2 user.
EXEC spCash_MarkORHeaderCancelled ?1, ?2, 'A'
