-- Stores a user's rights of one form type: the user ID, 28 rights, the form
-- type, two values that stand for nothing, then CreditMemo and DoctorRefund.
-- The row of that user and form type is replaced whole.
INSERT OR REPLACE INTO tbFinancialUserSettings (UserID, FormType, Verify, Reports, BuildFile, Discharge, Consolidate,
    PartitionAccount, UpdateAccount, SOA, UpdateBill, AdjustBill, ClearanceSlip, ClearanceOverride, HPBS, RevokeHBPS,
    PaymentRequest, ComputeDiscount, ORCancellation, Refund, ComputerizedOR, ManualOR, TemporaryOR, MasterFile,
    PatientLedger, Allocation, Blocklist, ManualAR, CIFile, RecomputeBill, CreditMemo, DoctorRefund)
VALUES (?1, ?30, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23,
    ?24, ?25, ?26, ?27, ?28, ?29, ?33, ?34);
