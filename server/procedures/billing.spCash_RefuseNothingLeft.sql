-- Refuses a whole document of which nothing is left (fn_NothingLeft), or,
-- when the window giving it back sends what it showed, one that holds
-- anything else by now (another window or terminal gave part of it back
-- since): 1 the receipt, temporary receipt or card transaction, 2 what
-- would be done with it ("give back" or "post"), 3 what the window showed
-- of it (fn_Held as its look-up read it; empty: not asked).  Sent first in
-- the posting's transaction, so that what the document holds is read when
-- the posting has it to itself; the one way every whole handback and
-- posting asks.  Its answer to a look-up (which sends nothing shown) is
-- what the document holds (fn_Held), which the look-up keeps for its
-- posting; a posting, which has read it already, gets none.
-- A temporary receipt applied to an official receipt (or posted as one)
-- is told with the receipt that took it.
SELECT raise_error(50061, 'Temporary receipt ' || RefNum || ' was applied to receipt ' || AppliedOR
        || IFNULL(' by ' || AppliedBy, '') || ': nothing of it is left to ' || IFNULL(NULLIF(?2, ''), 'give back') || '.')
    FROM tbCashORMaster WHERE RefNum = ?1 AND Status = 'P' AND IFNULL(AppliedOR, '') <> '';
SELECT raise_error(50061, tsql_udf('billing', 'fn_LeftToGiveBack', 0, ?1, ?2))
    WHERE tsql_udf('billing', 'fn_NothingLeft', ?1) = 1;
-- The money is told when it differs from what was shown, else the goods.
WITH now AS (SELECT tsql_udf('billing', 'fn_Held', ?1) AS Held),
held AS (
    SELECT Held, substr(Held || ' ', 1, instr(Held || ' ', ' ') - 1) AS Money,
           substr(?3 || ' ', 1, instr(?3 || ' ', ' ') - 1) AS ShownMoney
    FROM now)
SELECT raise_error(50063, CASE WHEN Money <> ShownMoney
                               THEN tsql_udf('billing', 'fn_LeftToGiveBack', CAST(Money AS REAL), ?1, ?2)
                               ELSE tsql_udf('billing', 'fn_LeftToGiveBack',
                                             (SELECT sum(g.Out) FROM INVENTORY.vwGoodsOut g
                                              WHERE g.RefNum = ?1 AND g.Out > 0),
                                             'the goods of ' || ?1, ?2, 1) END)
    FROM held
    WHERE IFNULL(?3, '') <> '' AND Held <> ?3;
SELECT tsql_udf('billing', 'fn_Held', ?1) AS Held WHERE IFNULL(?3, '') = '';
