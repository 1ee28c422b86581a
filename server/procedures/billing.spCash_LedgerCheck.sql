-- What the books must always hold, asked of one document a posting touched
-- (1 the receipt, temporary receipt or card transaction number), inside the
-- posting's transaction before its commit.  2: 0 to refuse the posting on
-- the first breach of an enforced rule (raise 50090, naming the rule, the
-- document and what breaks it); 1 to list every rule's breach of the
-- document, enforced or not, 2 the enforced rules' alone (Rule, Enforced,
-- Breach), refusing nothing.  Each rule is a
-- function of its own, read by the document's key, so that the check costs
-- the same at any size of the history.  A posting asks the check on a
-- connection of its own, which prepares each rule's body at its first call:
-- a rule that few documents can break is not called for the others, so
-- that its views are not prepared for a document it cannot be about (the
-- fees within their shares: only a receipt with a doctor's fee line, "FP",
-- on the account has a fee to compare; and a handback writes no fee and
-- compares with the line as it was paid, so the fees are asked where they
-- are written or vouchered, of a receipt nothing was given back of; the
-- lists ask them of every receipt with a fee).
--
-- The rules, and which are enforced: 1 enforced, 0 written, listing its
-- breaches, but not refusing.  Turning a rule on or off is its flag on this
-- list, nothing else.
WITH rules (Rule, Enforced, Says) AS (VALUES
    ('ReceiptIsItsLines',     1, 'a receipt''s Amount is its lines less its handbacks'),
    ('TendersNotNegative',    1, 'no amount or tender of a receipt is negative'),
    ('LinesNotNegative',      1, 'no line or share is negative, no discount above its line'),
    ('TendersCover',          1, 'a receipt''s tenders cover its cash amount'),
    ('GivenBackWithinHeld',   1, 'nothing is given back beyond what it held'),
    ('WholeHandback',         1, 'a receipt given back whole holds nothing'),
    ('SlipPaidOnce',          1, 'a slip is paid by one standing receipt'),
    ('AccountOnce',           1, 'the patient''s account holds a payment once, none once given back'),
    ('DischargeNotice',       1, 'the discharge notice agrees with the account'),
    ('DepositApplied',        1, 'a deposit is applied once, while it stands, to its own patient''s lines'),
    ('GoodsOnce',             1, 'goods leave once per sale and come back at most once'),
    ('FeeWithinShare',        1, 'a doctor''s fee is owed at most its item''s share'),
    ('FeeVoucheredOnce',      1, 'a doctor''s fee is vouchered once and then given back by nothing'),
    ('HandbackShift',         1, 'a handback is stored under the cashier and shift that made it')
),
-- Each rule is called from its row of the list, in the list's order, and
-- the first breach refuses: no rule after it is asked.  The list is read
-- as it is written, row by row (no table of the rules or of their breaches
-- is built for a call: the LIMIT keeps the outer filter from being folded
-- into the rules' row, which would ask a rule twice).
breaches AS (
    SELECT Rule, Enforced, Says,
           CASE Rule
           WHEN 'ReceiptIsItsLines' THEN tsql_udf('billing', 'fn_LedgerReceiptIsItsLines', ?1)
           WHEN 'TendersNotNegative' THEN tsql_udf('billing', 'fn_LedgerTendersNotNegative', ?1)
           WHEN 'LinesNotNegative' THEN tsql_udf('billing', 'fn_LedgerLinesNotNegative', ?1)
           WHEN 'TendersCover' THEN tsql_udf('billing', 'fn_LedgerTendersCover', ?1)
           WHEN 'GivenBackWithinHeld' THEN tsql_udf('billing', 'fn_LedgerGivenBackWithinHeld', ?1)
           WHEN 'WholeHandback' THEN tsql_udf('billing', 'fn_LedgerWholeHandback', ?1)
           WHEN 'SlipPaidOnce' THEN tsql_udf('billing', 'fn_LedgerSlipPaidOnce', ?1)
           WHEN 'AccountOnce' THEN tsql_udf('billing', 'fn_LedgerAccountOnce', ?1)
           WHEN 'DischargeNotice' THEN tsql_udf('billing', 'fn_LedgerDischargeNotice', ?1)
           WHEN 'DepositApplied' THEN tsql_udf('billing', 'fn_LedgerDepositApplied', ?1)
           WHEN 'GoodsOnce' THEN tsql_udf('billing', 'fn_LedgerGoodsOnce', ?1)
           WHEN 'FeeWithinShare' THEN
               CASE WHEN (EXISTS (SELECT 1 FROM tbBillDailyBill f WHERE f.RefNum = ?1 AND f.TransCode = 'FP')
                          OR EXISTS (SELECT 1 FROM tbBillOpDailyOut f WHERE f.RefNum = ?1 AND f.TransCode = 'FP'))
                         AND (IFNULL(?2, 0) <> 0
                              OR (NOT EXISTS (SELECT 1 FROM tbCashRefunds h WHERE h.RefNum = ?1)
                                  AND NOT EXISTS (SELECT 1 FROM tbCashORMaster m
                                                  WHERE m.RefNum = ?1 AND IFNULL(m.Status, '') <> '')))
                    THEN tsql_udf('billing', 'fn_LedgerFeeWithinShare', ?1) END
           WHEN 'FeeVoucheredOnce' THEN tsql_udf('billing', 'fn_LedgerFeeVoucheredOnce', ?1)
           WHEN 'HandbackShift' THEN tsql_udf('billing', 'fn_LedgerHandbackShift', ?1)
           END AS Breach
    FROM rules
    WHERE Enforced = 1 OR IFNULL(?2, 0) = 1
    LIMIT -1)
SELECT b.Rule, b.Enforced, b.Breach,
       CASE WHEN IFNULL(?2, 0) = 0
            THEN raise_error(50090, 'Nothing was stored: it would leave ' || ?1 || ' against a rule of the books, '
                                    || b.Says || ' (' || b.Breach || '). Please ask the supervisor to look into '
                                    || ?1 || '.') END AS Refused
FROM breaches b
WHERE b.Breach IS NOT NULL;
