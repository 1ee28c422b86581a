-- One card transaction ("CC" number): 1 transaction number.
SELECT Status, TransDate, Payor AS PaymentFrom, Card
    FROM tbCashCardMaster WHERE RefNum = ?1;
