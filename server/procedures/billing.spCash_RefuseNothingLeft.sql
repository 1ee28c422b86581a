-- Refuses a whole document of which nothing is left (fn_NothingLeft): 1 the
-- receipt, temporary receipt or card transaction, 2 what would be done with
-- it ("give back" or "post").  Sent first in the posting's transaction, so
-- that what the document holds is read when the posting has it to itself.
SELECT raise_error(50061, 'Nothing of ' || ?1 || ' is left to ' || ?2 || '.')
    WHERE tsql_udf('billing', 'fn_NothingLeft', ?1) = 1;
