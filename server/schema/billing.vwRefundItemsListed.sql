-- The items of the posted receipts as the refund window lists them
-- (spCash_SearchReceiptDetails): those vwRefundItemsOffered offers, named
-- as the build file names them (fn_ItemName, else the assessment's or the
-- line's name), with what the sale rows of their line still have out
-- (GoodsOut, fn_LineGoodsOut; Null when the line moved none of the item).
-- An item sold from stock is listed at that quantity (StockQuantity), also
-- when its line was paid without a request to its department, which alone
-- would know no quantity; an item whose line gave back its money before
-- its goods is listed, at no money, while its goods are out.  Read by
-- receipt (WHERE RefNum = ...), the number written on this view's side.
CREATE VIEW vwRefundItemsListed AS
SELECT *, coalesce(GoodsOut, Quantity) AS StockQuantity
FROM (SELECT i.*,
             coalesce(tsql_udf('billing', 'fn_ItemName', i.RevenueID, i.ItemID), i.ItemDescription, i.Particulars)
                 AS ExamName,
             CASE WHEN i.ItemID <> '' THEN tsql_udf('billing', 'fn_LineGoodsOut', i.RefNum, i.ItemID, i.LineOrder) END
                 AS GoodsOut
      FROM vwRefundItemsOffered i)
WHERE Open OR GoodsOut > 0;
