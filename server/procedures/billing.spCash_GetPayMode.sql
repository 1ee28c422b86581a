-- How a receipt (1 receipt number) was paid: CASH, CHECK or CARD, or MIXED
-- when more than one of them carries an amount.
SELECT CASE
        WHEN (IFNULL(CashAmount, 0) <> 0) + (IFNULL(CheckAmount, 0) <> 0) + (IFNULL(CardAmount, 0) <> 0) > 1
            THEN 'MIXED'
        WHEN IFNULL(CheckAmount, 0) <> 0 THEN 'CHECK'
        WHEN IFNULL(CardAmount, 0) <> 0 THEN 'CARD'
        ELSE 'CASH'
    END AS CashType
    FROM tbCashORMaster WHERE RefNum = ?1;
