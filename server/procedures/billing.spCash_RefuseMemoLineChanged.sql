-- A credit memo's row posts what its window showed of its receipt line: 1
-- receipt, 2 charge slip, 3 item, 4 the quantity of the line still
-- returnable as the window showed it (its STATUS; empty when it showed
-- none).  When the line's sale rows have anything else out by now (another
-- terminal returned, refunded or adjusted meanwhile), the memo is refused
-- with what is left (fn_MemoGoodsRefusal) before anything of it is stored;
-- the window then shows what is held.  Sent first for each row in the
-- memo's transaction, and before the memo's number is taken, so that a
-- memo refused then uses none.
SELECT raise_error(50062, r.Refusal)
    FROM (SELECT tsql_udf('billing', 'fn_MemoGoodsRefusal', ?1, IFNULL(?2, ''), ?3, NULL, ?4) AS Refusal) r
    WHERE r.Refusal IS NOT NULL;
