-- Scalar function: the words in which every handback beyond what is held is
-- refused, so that each refusal reads the same: "Nothing of <what> is left
-- to give back." or "Only <held> of <what> is left to give back.".  1 what
-- is held (Null or nothing reads as nothing), 2 what it is of, 3 what would
-- be done with it when not given back ("post"), 4 1 when what is held is
-- goods (a quantity, written with the digits it needs) rather than money.
SELECT CASE WHEN (CASE WHEN ?4 = 1 THEN round(IFNULL(?1, 0), 4) ELSE round(IFNULL(?1, 0), 2) END) <= 0 THEN 'Nothing'
            WHEN ?4 = 1 THEN 'Only ' || printf('%g', ?1)
            ELSE 'Only ' || printf('%.2f', ?1) END
       || ' of ' || ?2 || ' is left to ' || IFNULL(NULLIF(?3, ''), 'give back') || '.';
