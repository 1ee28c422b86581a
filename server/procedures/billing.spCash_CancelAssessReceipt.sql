-- The assessment items and the departments' charge slips that a receipt
-- paid are open again once the receipt is reversed whole (cancelled or
-- adjusted; a correction keeps them): 1 receipt number.  A slip is open as
-- an unpaid slip is, no status and no receipt, so that it is loaded and
-- paid again; a slip another receipt paid since is that receipt's.
UPDATE tbCashAssessment SET Status = '', ReceiptNum = NULL WHERE ReceiptNum = ?1 AND Status = 'P';
UPDATE tbCashChargeSlipMaster SET Status = '', RefNum = NULL WHERE RefNum = ?1 AND Status = 'P';
