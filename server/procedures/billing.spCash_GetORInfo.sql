-- The payment details of one official receipt (1 receipt number).
SELECT PaymentFrom, CashAmount, CheckAmount, CardAmount, CheckNum, ApprovalNum, IDNum, Bank, TransDate
    FROM tbCashORMaster WHERE RefNum = ?1;
