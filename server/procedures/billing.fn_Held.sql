-- Scalar function: what a stored receipt, temporary receipt or card
-- transaction (1 its number) still holds, as a window that gives it back
-- whole keeps it from its look-up to its posting: the money its lines still
-- stand at (fn_LineStands), as the receipt's detail adds them up, then each
-- sale row's goods still out (vwGoodsOut), "394.00 5:20 9:10" (sale row and
-- quantity).  Another handback of the document since changes it, so that a
-- posting carrying what its window showed is refused when the document
-- holds anything else (spCash_RefuseNothingLeft).
SELECT printf('%.2f', round(IFNULL((SELECT sum(tsql_udf('billing', 'fn_LineStands', h.NetAmount, h.GivenBack,
                                                        h.Closed, h.Held))
                                    FROM vwHeldLines h WHERE h.RefNum = ?1), 0), 2))
       || IFNULL((SELECT group_concat(' ' || SaleID || ':' || printf('%g', Out), '')
                  FROM (SELECT g.SaleID, g.Out FROM INVENTORY.vwGoodsOut g
                        WHERE g.RefNum = ?1 AND g.Out > 0 ORDER BY g.SaleID)), '');
