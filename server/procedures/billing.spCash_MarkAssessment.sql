-- Marks one assessment item paid by a receipt.  Values: 1 the item's
-- identifier (its LineID), 2 receipt number.  Only an item still unpaid on
-- file is marked, as the cashier's load found it: one that another receipt
-- paid in the meantime, that the cost centre revoked or that expired is
-- refused, so that it cannot be collected twice or after it was withdrawn;
-- so is an identifier that names no item.  An empty identifier names no
-- item (an item typed without an assessment): nothing to mark.
-- The item is marked when it is still open, and read again only when it
-- was not, for the refusal (which undoes the call): marking it ends the
-- call (end_procedure() is Null, so the receipt number is stored as sent),
-- which spares the paying of every item a statement of its own.
UPDATE billing.tbCashAssessment SET Status = 'P', ReceiptNum = coalesce(end_procedure(), ?2)
    WHERE LineID = CAST(?1 AS INTEGER) AND IFNULL(Status, '') = '';
SELECT raise_error(50004, CASE WHEN a.LineID IS NULL
                               THEN 'Assessment item ' || ?1 || ' is not on file. Please load the slip again.'
                               ELSE 'Item ' || trim(IFNULL(a.ItemID, '') || ' ' || IFNULL(a.Description, ''))
                                    || ' of ' || a.RefNum || CASE a.Status
                                        WHEN 'P' THEN ' is already paid by '
                                                      || IFNULL(NULLIF(a.ReceiptNum, ''), 'another receipt')
                                        WHEN 'R' THEN ' was revoked by the cost center'
                                        WHEN 'E' THEN ' is already expired'
                                        ELSE ' is not open for payment' END
                                    || '. Please remove it from this receipt.' END)
    FROM (SELECT 1) asked LEFT JOIN billing.tbCashAssessment a ON a.LineID = CAST(?1 AS INTEGER)
    WHERE changes() = 0 AND IFNULL(?1, '') <> '' AND (a.LineID IS NULL OR IFNULL(a.Status, '') <> '');
