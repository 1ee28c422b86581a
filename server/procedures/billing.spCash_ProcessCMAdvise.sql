-- One line of a credit memo: an item coming back from a posted official
-- receipt.  Values in order: 1 revenue code, 2 memo number, 3 patient ID,
-- 4 hospital number, 5 net amount, 6 user, 7 debit/credit, 8 transaction
-- type, 9 AR code, 10 room, 11 discount revenue, 12 report date, 13 patient
-- type, 14 item, 15 doctor, 16 charge slip, 17 tax, 18 PF taken, 19 VAT,
-- 20 account, 21 cash ID, 22 spare, 23 quantity returned, 24 collection
-- date, 25 shift of the program, 26 official receipt, 27 cashier on duty,
-- 28 shift of the memo.  The line is what the memo's printout lists and
-- what lowers the quantity still returnable on the receipt's line.  The
-- memo is dated by the collection date it is processed on; the report date
-- is the returned receipt's and stays on the line as the receipt's date.
-- A net amount beyond what the receipt's lines of the item still hold after
-- earlier memos, refunds and adjustments (vwHeldLines) is refused.
SELECT raise_error(50060, CASE WHEN round(sum(Held), 2) <= 0 THEN 'Nothing'
                               ELSE 'Only ' || printf('%.2f', sum(Held)) END
                          || ' of item ' || ?14 || ' of ' || ?26 || ' is left to give back.')
    FROM vwHeldLines WHERE RefNum = ?26 AND ItemID = ?14 AND IFNULL(?14, '') <> ''
    HAVING count(*) > 0 AND round(CAST(?5 AS REAL), 2) > round(sum(Held), 2);
INSERT INTO tbCashCreditMemo (CMNumber, RefNum, ReportDate, CutOffDate, IDNum, HospNum, PatientName, RevenueID,
    ItemID, Description, Quantity, Amount, UserID, CashIDNum, Status)
VALUES (?2, ?26, todate(?12), todate(?24), ?3, ?4,
    (SELECT PaymentFrom FROM tbCashORMaster WHERE RefNum = ?26),
    ?1, ?14,
    (SELECT Particulars FROM tbCashChargeSlips WHERE RefNum = ?26 AND ItemID = ?14 LIMIT 1),
    CAST(?23 AS REAL), CAST(?5 AS REAL), ?6, NULLIF(?27, ''), '');
