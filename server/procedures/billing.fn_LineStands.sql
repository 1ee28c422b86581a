-- Scalar function: what a line of a stored receipt, temporary receipt or
-- card transaction still stands at, as its detail (spCash_ORDetail) lists
-- it and a reversal of the whole document gives it back; Null when it no
-- longer stands.  1 to 4: the line's NetAmount, GivenBack, Closed and Held
-- as vwHeldLines has them.  A line holding money stands at what it holds; a
-- line of a negative amount (a discount) stands at its amount until it is
-- given back; a line of no amount stands at nothing until it is given
-- back, and one without any amount always stands (at nothing).  The one
-- rule of a line that still stands: the detail, fn_NothingLeft, fn_Held and
-- the card transaction's reversal (spCash_CardCancelDetail) ask it.
SELECT CASE WHEN ?1 IS NULL THEN 0
            WHEN ?4 > 0 THEN ?4
            WHEN round(?1, 2) < 0 AND ?2 = 0 AND NOT ?3 THEN ?1
            WHEN round(?1, 2) = 0 AND ?2 = 0 THEN 0 END;
