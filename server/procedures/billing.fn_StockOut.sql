-- Scalar function: how many of an item a receipt still has out on the stock
-- card (1 receipt number, 2 item): what its sale issued under the receipt
-- number, less every return since, wherever it is filed: under the receipt
-- number (a walk-in's refund, a reversal, a line adjustment), under its
-- "AS" number (a patient's refund), and under the number of a credit memo
-- that returned the item from the receipt.  The one measure of the goods
-- that every path giving a receipt's goods back reads.
SELECT round(IFNULL(sum(s.Quantity), 0), 4) FROM INVENTORY.tbStockCard s
WHERE s.ItemID = ?2
  AND (s.RefNum = ?1 OR s.RefNum = replace(?1, 'OR', 'AS')
       OR s.RefNum IN (SELECT cm.CMNumber FROM tbCashCreditMemo cm
                       WHERE cm.RefNum = ?1 AND cm.ItemID = ?2 AND IFNULL(cm.Status, '') <> 'C'));
