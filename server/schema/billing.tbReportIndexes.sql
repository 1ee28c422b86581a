-- The listing reports read credit memo lines (by the memo's own date) and
-- assessments by their date.
CREATE INDEX ixCashCreditMemoDate ON tbCashCreditMemo (CutOffDate);
CREATE INDEX ixCashAssessmentDate ON tbCashAssessment (AssessDate);
