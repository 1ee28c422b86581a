-- Back to version 8: the shift a receipt was given back whole in goes; the
-- program of version 8 reads such a receipt as given back in its own shift.
-- The mends of the step stay: slips open to be paid and account lines of
-- memo "REVERSAL" are what that program reads as its own.  A slip given
-- back since took its doctor's fee off the patient's account by a line of
-- memo "GIVEN BACK", which the program of version 8 would read as a fee of
-- its own (this program reads the fee by its receipt line alone): such a
-- line is written back as that program reads no fee, its amounts kept, a
-- slip's fee line as the cash side of a fee (payor ID "CASH"), a carried
-- fee's as a plain line (kind "D").
UPDATE billing.tbBillDailyBill SET PayorIDNum = 'CASH'
    WHERE Memo = 'GIVEN BACK' AND TransCode = 'FP' AND IFNULL(PayorIDNum, '') <> 'CASH';
UPDATE billing.tbBillOpDailyOut SET PayorIDNum = 'CASH'
    WHERE Memo = 'GIVEN BACK' AND TransCode = 'FP' AND IFNULL(PayorIDNum, '') <> 'CASH';
UPDATE billing.tbBillDailyBill SET LineKind = 'D'
    WHERE Memo = 'GIVEN BACK' AND LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';
UPDATE billing.tbBillOpDailyOut SET LineKind = 'D'
    WHERE Memo = 'GIVEN BACK' AND LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';
ALTER TABLE billing.tbCashORMaster DROP COLUMN CancelShift;
