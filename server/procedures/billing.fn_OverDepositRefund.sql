-- Scalar function: 1 when the receipt (1 its number) is an over-deposit
-- refund (its transaction "DO", paid "OVER DEPOSIT REFUND"), else 0.  Its
-- money comes out of the patient's deposit: it is the fees paid out of the
-- deposit less the hospital's refund, below 0 when the refund is the
-- larger, and no cash is handed for it.
SELECT EXISTS (SELECT 1 FROM tbCashORMaster m
               WHERE m.RefNum = ?1 AND IFNULL(m.TransactionCode, '') = 'DO'
                 AND IFNULL(m.PaymentFor, '') = 'OVER DEPOSIT REFUND');
